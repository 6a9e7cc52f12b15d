// The autostart entry and the launchers on a full disk (a file-size limit in a child process):
// nothing half-written is left, and the result names the failure.
#include "system/autostart.h"

#include "support/childprocess.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace pindor;
using testing_support::runWithFileSizeLimit;

namespace {

TEST(ProgramLinks, FullDiskWritesNothingAndSaysSo)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QProcessEnvironment environment;
    environment.insert("HOME", dir.path());
    const XdgPlaces places(environment);
    const ProgramFiles program{QStringLiteral("/opt/pindor/pindor"), QStringLiteral("pindor")};

    EXPECT_EQ(runWithFileSizeLimit(
                  20, [&] { return toggleAutostart(true, true, program, places) == "LAutoNo"; }),
              true);
    EXPECT_FALSE(QFile::exists(dir.path() + "/.config/autostart/Pindor.desktop"));
    for (const LinkPlace place :
         {LinkPlace::StartMenu, LinkPlace::Desktop, LinkPlace::QuickLaunch}) {
        SCOPED_TRACE(int(place));
        EXPECT_EQ(
            runWithFileSizeLimit(
                20, [&] { return toggleProgramLink(place, true, program, places) == "LPNo"; }),
            true);
    }
    // The folders may have been made; no entry may be in them.
    QDir home(dir.path());
    EXPECT_TRUE(home.entryList({"*.desktop"}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name)
                    .isEmpty());
    for (const QString& sub :
         {".local/share/applications", "Desktop", ".local/share/pindor/Schnellstart"})
        EXPECT_TRUE(QDir(dir.filePath(sub)).entryList(QDir::Files | QDir::Hidden).isEmpty())
            << sub.toStdString();
}

}  // namespace

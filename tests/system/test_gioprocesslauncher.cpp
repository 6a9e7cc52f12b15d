// The desktop's default application for a file, found and started through GIO. The desktop is a
// temporary XDG data and configuration folder whose only application is a small shell script.
#include "support/files.h"
#include "support/qtapplicationenvironment.h"
#include "system/gioprocesslauncher.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace pindor;
using testing_support::readAll;
using testing_support::writeAll;

namespace {

// Writes its working directory and arguments to $PINDOR_EDITOR_LOG, then stays until
// $PINDOR_EDITOR_RELEASE exists, or, with PINDOR_EDITOR_MODE=fork, leaves a child of its own
// behind and ends at once (as editors do that hand the file to a running instance).
const char EditorScript[] = R"(#!/bin/sh
{ pwd; echo "$#"; for a in "$@"; do echo "$a"; done; } > "$PINDOR_EDITOR_LOG"
if [ "$PINDOR_EDITOR_MODE" = fork ]; then
    sleep 2 &
    exit 0
fi
while [ ! -e "$PINDOR_EDITOR_RELEASE" ]; do sleep 0.05; done
)";

// The XDG folders of the test desktop; set before GIO reads them for the first time.
class TestDesktop {
  public:
    TestDesktop()
    {
        const QString root = dir.path();
        QDir(root).mkpath("data/applications");
        QDir(root).mkpath("config");
        QDir(root).mkpath("system");
        // The system's MIME database without the system's applications.
        QFile::link("/usr/share/mime", root + "/system/mime");
        editor = root + "/Mein Editor.sh";
        writeAll(editor, EditorScript);
        QFile::setPermissions(editor, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        writeAll(root + "/data/applications/pindor-test-editor.desktop",
                 "[Desktop Entry]\nType=Application\nName=Testeditor\nExec=\"" + editor.toUtf8() +
                     "\" %f\nMimeType=text/plain;\n");
        writeAll(root + "/config/mimeapps.list",
                 "[Default Applications]\n"
                 "text/plain=pindor-test-editor.desktop\n"
                 "application/x-wine-extension-ini=pindor-test-editor.desktop\n");
        qputenv("XDG_DATA_HOME", QFile::encodeName(root + "/data"));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(root + "/config"));
        qputenv("XDG_DATA_DIRS", QFile::encodeName(root + "/system"));
        qputenv("XDG_CURRENT_DESKTOP", "");
    }

    QTemporaryDir dir;
    QString editor;
};

TestDesktop& desktop()
{
    static TestDesktop instance;
    return instance;
}

class GioProcessLauncherTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        desktop();
        ASSERT_TRUE(work.isValid());
        programDir = work.path() + '/';
        log = work.filePath("editor.log");
        release = work.filePath("release");
        qputenv("PINDOR_EDITOR_LOG", QFile::encodeName(log));
        qputenv("PINDOR_EDITOR_RELEASE", QFile::encodeName(release));
        qunsetenv("PINDOR_EDITOR_MODE");
    }
    void TearDown() override { writeAll(release, ""); }

    QTemporaryDir work;
    QString programDir;
    QString log;
    QString release;
    GioProcessLauncher launcher;
    std::vector<qint64> ended;
    ProcessLauncher::EndedHandler recordEnd()
    {
        return [this](qint64 pid) { ended.push_back(pid); };
    }
};

TEST_F(GioProcessLauncherTest, NamesTheDefaultApplication)
{
    writeAll(programDir + "Pindor.ini", "10.05.2012! Termin\r\n");
    EXPECT_EQ(launcher.defaultApplicationFor(programDir + "Pindor.ini"), desktop().editor);
}

TEST_F(GioProcessLauncherTest, StartsItOnTheFileAndReportsItsEnd)
{
    // Blanks, quotes and a dollar sign reach the editor as they are, in one argument.
    const QString file = programDir + "Mein \"Termin\" $HOME.ini";
    writeAll(file, "10.05.2012! Termin\r\n");

    const std::optional<qint64> pid =
        launcher.openWithDefaultApplication(file, programDir, recordEnd());

    ASSERT_TRUE(pid.has_value());
    ASSERT_GT(*pid, 0);
    ASSERT_TRUE(QTest::qWaitFor([this] { return readAll(log).count('\n') >= 3; }, 5000));
    const QList<QByteArray> lines = readAll(log).split('\n');
    EXPECT_EQ(QDir(QString::fromUtf8(lines[0])), QDir(programDir));
    EXPECT_EQ(lines[1], "1");
    EXPECT_EQ(QString::fromUtf8(lines[2]), file);
    EXPECT_TRUE(ended.empty());

    writeAll(release, "");
    ASSERT_TRUE(QTest::qWaitFor([this] { return !ended.empty(); }, 5000));
    EXPECT_EQ(ended, std::vector<qint64>{*pid});
}

TEST_F(GioProcessLauncherTest, AnEditorThatLeavesAChildBehindHasEndedWhenItExits)
{
    qputenv("PINDOR_EDITOR_MODE", "fork");
    writeAll(programDir + "Pindor.ini", "10.05.2012! Termin\r\n");
    const std::optional<qint64> pid =
        launcher.openWithDefaultApplication(programDir + "Pindor.ini", programDir, recordEnd());
    ASSERT_TRUE(pid.has_value());
    ASSERT_TRUE(QTest::qWaitFor([this] { return !ended.empty(); }, 5000));
    EXPECT_EQ(ended, std::vector<qint64>{*pid});
}

TEST_F(GioProcessLauncherTest, AFileTypeWithoutApplicationStartsNothing)
{
    const QString file = programDir + "Bild.bin";
    writeAll(file, QByteArray("\x00\x01\x02\xFF\xFE", 5));
    EXPECT_EQ(launcher.defaultApplicationFor(file), "");
    EXPECT_FALSE(launcher.openWithDefaultApplication(file, programDir, recordEnd()).has_value());
}

}  // namespace

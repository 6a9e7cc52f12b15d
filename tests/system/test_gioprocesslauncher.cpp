// The desktop's default application for a file, found and started through GIO, on a test desktop
// whose only application is a small shell script.
#include "support/files.h"
#include "support/qtapplicationenvironment.h"
#include "support/testdesktop.h"
#include "system/gioprocesslauncher.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace pindor;
using testing_support::readAll;
using testing_support::TestDesktop;
using testing_support::writeAll;

namespace {

// Each test gets a fresh work folder that serves as program directory and also holds the log and
// release files; their paths reach the started editor through environment variables, and the tests
// read back from the log what it reports.
class GioProcessLauncherTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        // Makes sure the test desktop is in place before the launcher asks GIO for a default
        // application.
        TestDesktop::instance();
        ASSERT_TRUE(work.isValid());
        // Ends in a slash so file names can be appended directly, as in programDir + "Pindor.ini".
        programDir = work.path() + '/';
        log = work.filePath("editor.log");
        release = work.filePath("release");
        qputenv("PINDOR_EDITOR_LOG", QFile::encodeName(log));
        qputenv("PINDOR_EDITOR_RELEASE", QFile::encodeName(release));
        // Cleared so that a mode set by an earlier test, as the fork test does, does not carry
        // over.
        qunsetenv("PINDOR_EDITOR_MODE");
    }
    // Writing the release file lets an editor that is still waiting end, so no started editor
    // outlives its test.
    void TearDown() override { writeAll(release, ""); }

    QTemporaryDir work;
    QString programDir;
    QString log;
    QString release;
    GioProcessLauncher launcher;
    std::vector<qint64> ended;
    // Records every pid the launcher reports as ended, so a test can check that exactly one end
    // arrived, with the pid the start returned.
    ProcessLauncher::EndedHandler recordEnd()
    {
        return [this](qint64 pid) { ended.push_back(pid); };
    }
};

TEST_F(GioProcessLauncherTest, NamesTheDefaultApplication)
{
    writeAll(programDir + "Pindor.ini", "10.05.2012! Termin\r\n");
    EXPECT_EQ(launcher.defaultApplicationFor(programDir + "Pindor.ini"),
              TestDesktop::instance().editor());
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
    // Waits for the three lines the editor writes: its working directory, its argument count and
    // its single argument.
    ASSERT_TRUE(QTest::qWaitFor([this] { return readAll(log).count('\n') >= 3; }, 5000));
    const QList<QByteArray> lines = readAll(log).split('\n');
    // Compared as QDir so the trailing slash of programDir does not matter.
    EXPECT_EQ(QDir(QString::fromUtf8(lines[0])), QDir(programDir));
    EXPECT_EQ(lines[1], "1");
    EXPECT_EQ(QString::fromUtf8(lines[2]), file);
    // Nothing has ended yet, because the editor still waits for the release file.
    EXPECT_TRUE(ended.empty());

    writeAll(release, "");
    ASSERT_TRUE(QTest::qWaitFor([this] { return !ended.empty(); }, 5000));
    EXPECT_EQ(ended, std::vector<qint64>{*pid});
}

TEST_F(GioProcessLauncherTest, AnEditorThatLeavesAChildBehindHasEndedWhenItExits)
{
    // In this mode the editor leaves a child running; the end must still arrive once the editor
    // itself exits.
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
    // Binary content of a type for which the test desktop has no application.
    writeAll(file, QByteArray("\x00\x01\x02\xFF\xFE", 5));
    EXPECT_EQ(launcher.defaultApplicationFor(file), "");
    EXPECT_FALSE(launcher.openWithDefaultApplication(file, programDir, recordEnd()).has_value());
}

}  // namespace

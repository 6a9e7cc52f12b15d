// pindor-cli's `ics` as a user runs it: the calendar on stdout or in a file, and a file that
// cannot be written reported with exit code 1 while the old one stays.
#include "support/clirun.h"
#include "support/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

using namespace pindor::testing_support;

namespace {

// Each test gets its own temporary home holding a Pindor.ini with one entry on 24 December 2026.
// The run helper fixes today and the stamp, so two runs with the same arguments can be compared.
class IcsCommandTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        writeAll(home.filePath("Pindor.ini"), "24.12.2026! Bescherung\r\n");
    }

    // pindor-cli on the program directory.
    CliRun run(const QStringList& args, bool limitFileSize = false)
    {
        // The fixed options come before the test's own arguments. A test that needs another moment
        // adds a second --stamp after them. limitFileSize is passed on to runPindorCli unchanged.
        return runPindorCli(QStringList{"--home", home.path(), "--today", "2026-12-01", "--stamp",
                                        "2026-12-01T08:00:00Z"} +
                                args,
                            limitFileSize);
    }

    // The directory and everything in it are removed when the test ends; SetUp stops the test if
    // it could not be made.
    QTemporaryDir home;
};

}  // namespace

TEST_F(IcsCommandTest, WritesTheCalendarToStdout)
{
    const CliRun result = run({"ics"});
    // Without --output the calendar goes to stdout, and a successful export writes nothing to
    // stderr.
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_TRUE(result.out.startsWith("BEGIN:VCALENDAR\r\n"));
    EXPECT_TRUE(result.out.contains("SUMMARY:Bescherung\r\n"));
    EXPECT_TRUE(result.err.isEmpty()) << result.err.toStdString();
}

TEST_F(IcsCommandTest, WritesTheFileAndKeepsItWhileTheCalendarIsTheSame)
{
    const QString path = home.filePath("Pindor.ics");
    // With --output the calendar goes only to the file, so stdout stays empty. The file must hold
    // exactly the bytes a stdout run prints.
    const CliRun first = run({"--output", path, "ics"});
    EXPECT_EQ(first.exitCode, 0);
    EXPECT_TRUE(first.out.isEmpty());
    EXPECT_EQ(readAll(path), run({"ics"}).out);

    // The inode is compared because a file written anew and renamed over the old one would get a
    // new inode. Equal inodes show the file was not replaced, even though the second run used a
    // later stamp.
    struct stat before {};
    ::stat(QFile::encodeName(path).constData(), &before);
    const CliRun again = run({"--output", path, "--stamp", "2026-12-02T08:00:00Z", "ics"});
    EXPECT_EQ(again.exitCode, 0);
    struct stat after {};
    ::stat(QFile::encodeName(path).constData(), &after);
    EXPECT_EQ(after.st_ino, before.st_ino);
}

TEST_F(IcsCommandTest, AFileThatCannotBeWrittenIsReportedAndTheOldOneStays)
{
    const QString old = home.filePath("Alt.ics");
    // The old file has known content, so that no failing run below can change it unnoticed.
    writeAll(old, "BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n");
    // This is a directory whose name looks like a calendar file, used as an output path that is
    // not a file.
    ASSERT_TRUE(QDir(home.path()).mkdir("Ordner.ics"));
    for (const UnwritableOutput& c :
         unwritableOutputs(home.filePath("fehlt/Pindor.ics"), home.filePath("Ordner.ics"), old)) {
        SCOPED_TRACE(c.why);
        const CliRun result = run({"--output", c.path, "ics"}, c.limitFileSize);
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_TRUE(result.out.isEmpty());
        // Only the prefix is fixed: the reason after the colon differs from case to case.
        const QByteArray expected = "ErrIcsFile: Die iCalendar-Datei «" + c.path.toUtf8() +
                                    "» konnte nicht geschrieben werden: ";
        EXPECT_TRUE(result.err.startsWith(expected)) << result.err.toStdString();
        // The error is exactly one line.
        EXPECT_EQ(result.err.count('\n'), 1);
    }
    EXPECT_EQ(readAll(old), "BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n");
    // QDir::Hidden would also list dot files, so a temporary file left by any failed run shows up
    // here. Directories are not listed, so Ordner.ics does not appear.
    EXPECT_EQ(QDir(home.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"Alt.ics", "Pindor.ini"}));
}

TEST_F(IcsCommandTest, ALastDayBeforeTheFirstIsAUsageError)
{
    // --to lies one day before the fixed today of 2026-12-01. That makes a usage error with exit
    // code 2, and the message names the first exported day.
    const CliRun result = run({"--to", "2026-11-30", "ics"});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_TRUE(result.out.isEmpty());
    EXPECT_EQ(result.err,
              "pindor-cli: --to must not be before the first day exported, 2026-12-01\n");
}

TEST_F(IcsCommandTest, PublishesAFolderAndLeavesItAloneWhileTheEventsAreTheSame)
{
    // Two entries, one with a time, so the folder must end up with two event files.
    writeAll(home.filePath("Pindor.ini"),
             "24.12.2026! Bescherung&time=18:00\r\n31.12.2026! Silvester\r\n");
    const QString folder = home.filePath("Kalender");
    const CliRun first = run({"--folder", folder, "ics"});
    EXPECT_EQ(first.exitCode, 0) << first.err.toStdString();
    EXPECT_TRUE(first.out.isEmpty());
    const QStringList files = QDir(folder).entryList({"*.ics"}, QDir::Files | QDir::Hidden);
    ASSERT_EQ(files.size(), 2);
    for (const QString& name : files) {
        const QByteArray text = readAll(QDir(folder).filePath(name));
        // Each file's name without its four-character ".ics" suffix must equal the UID inside it.
        EXPECT_TRUE(text.contains("UID:" + name.chopped(4).toLatin1() + "\r\n")) << text.data();
        // A reminder with each event, as the reminder rules give it.
        EXPECT_TRUE(text.contains("BEGIN:VALARM\r\nACTION:DISPLAY\r\n")) << text.data();
    }

    struct stat before {};
    const QByteArray firstFile = QFile::encodeName(QDir(folder).filePath(files.first()));
    ::stat(firstFile.constData(), &before);
    // A later stamp alone is not a change, so the first file keeps its inode.
    const CliRun again = run({"--folder", folder, "--stamp", "2026-12-02T08:00:00Z", "ics"});
    EXPECT_EQ(again.exitCode, 0);
    struct stat after {};
    ::stat(firstFile.constData(), &after);
    EXPECT_EQ(after.st_ino, before.st_ino);

    // Without reminders every file changes; the line that is gone takes its file along.
    writeAll(home.filePath("Pindor.ini"), "24.12.2026! Bescherung&time=18:00\r\n");
    // Two things change at once: the Silvester line is gone and reminders are off. Only one file
    // may remain, and it must have no VALARM.
    EXPECT_EQ(run({"--folder", folder, "--alarms", "0", "ics"}).exitCode, 0);
    const QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    ASSERT_EQ(left.size(), 1) << left.join(u' ').toStdString();
    EXPECT_FALSE(readAll(QDir(folder).filePath(left.first())).contains("VALARM"));
}

TEST_F(IcsCommandTest, AFolderThatCannotBeWrittenIsReported)
{
    // A regular file stands where the folder should be. The run must fail with the reason "kein
    // Ordner" and leave the file's content as it was.
    writeAll(home.filePath("Datei"), "keine Ordner");
    const QString folder = home.filePath("Datei");
    const CliRun result = run({"--folder", folder, "ics"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, "ErrIcsFile: Die iCalendar-Datei «" + folder.toUtf8() +
                              "» konnte nicht geschrieben werden: kein Ordner\n");
    EXPECT_EQ(readAll(folder), "keine Ordner");
}

TEST_F(IcsCommandTest, FolderOptionsThatDoNotGoTogetherAreUsageErrors)
{
    // Each case pairs an argument list with the start of its message after the "pindor-cli: "
    // prefix.
    const struct {
        QStringList args;
        const char* error;
    } cases[] = {
        {{"--folder", "x", "--output", "y.ics", "ics"}, "--folder and --output do not go together"},
        {{"--alarms", "1", "ics"}, "--alarms goes with --folder only"},
        {{"--folder", "x", "--alarms", "ja", "ics"}, "invalid value for --alarms: ja"},
        {{"--folder", "x", "items"}, "--folder goes with ics only"},
    };
    for (const auto& c : cases) {
        const CliRun result = run(c.args);
        // Every combination is a usage error with exit code 2.
        EXPECT_EQ(result.exitCode, 2) << c.error;
        EXPECT_TRUE(result.err.startsWith(QByteArray("pindor-cli: ") + c.error))
            << result.err.toStdString();
    }
}

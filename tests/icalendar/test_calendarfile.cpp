// The file a calendar is kept in: written in one step, left alone while it holds the same
// calendar, and kept as it was whenever the new one cannot be written.
#include "icalendar/calendarfile.h"
#include "support/files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>

using namespace pindor;
using namespace pindor::testing_support;

namespace {

// Builds a one-event calendar in which only the DTSTAMP and the SUMMARY vary, so a test can make a
// pair that differs in its stamp alone (expected Unchanged) or in its summary (expected Written).
QByteArray calendarWith(const QByteArray& stamp, const QByteArray& summary)
{
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nUID:1-20261224@pindor\r\nDTSTAMP:" +
           stamp + "\r\nDTSTART;VALUE=DATE:20261224\r\nSUMMARY:" + summary +
           "\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
}

// The baseline contents: tests plant these bytes and then check that an unchanged or failed write
// leaves exactly them in place.
const QByteArray Old = calendarWith("20261201T080000Z", "Bescherung");

// Comparing this number before and after a call shows whether the path still names the same file
// rather than a new one put in its place; if stat fails, the zero-initialised info yields 0.
ino_t inodeOf(const QString& path)
{
    struct stat info {};
    ::stat(QFile::encodeName(path).constData(), &info);
    return info.st_ino;
}

// Writes beyond `bytes` fail (with EFBIG, not the signal) while it lives, even for root.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        // The previous handler is kept so the destructor can put it back.
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit is lowered and the hard limit is kept, so the destructor may raise
        // the soft limit again without privilege.
        const rlimit limit{bytes, old_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // The size limit is lifted before the handler comes back, so no write between the two steps
    // can meet the small limit with the signal active.
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }

  private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

// Each test gets a fresh temporary directory; path names a file in it that does not exist yet.
class CalendarFileTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    // Hidden entries are listed too, so a leftover temporary file whose name starts with a dot
    // still shows up.
    QStringList entries() const
    {
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QTemporaryDir dir;
    // Declared after dir, because members initialise in declaration order; moving it above dir
    // would call filePath on an unconstructed directory.
    const QString path = dir.filePath("Pindor.ics");
};

}  // namespace

TEST_F(CalendarFileTest, ANewFileIsWritten)
{
    const CalendarFileResult result = writeCalendarFile(path, Old);
    EXPECT_EQ(result.outcome, CalendarFileOutcome::Written);
    EXPECT_EQ(readAll(path), Old);
}

TEST_F(CalendarFileTest, AFileWithTheSameCalendarIsLeftAlone)
{
    writeAll(path, Old);
    const ino_t before = inodeOf(path);
    // Only the stamp differs: nothing a subscriber would need to fetch again.
    const CalendarFileResult result =
        writeCalendarFile(path, calendarWith("20261202T090000Z", "Bescherung"));
    EXPECT_EQ(result.outcome, CalendarFileOutcome::Unchanged);
    EXPECT_EQ(readAll(path), Old);
    // An unchanged inode shows the file was neither rewritten nor replaced.
    EXPECT_EQ(inodeOf(path), before);
}

TEST_F(CalendarFileTest, AChangedCalendarReplacesTheFileWithItsPermissions)
{
    writeAll(path, Old);
    // A mode unlike the usual default, so the check below shows it was carried over to the
    // replacement.
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0640), 0);
    const QByteArray changed = calendarWith("20261202T090000Z", "Bescherung um 18 Uhr");
    const CalendarFileResult result = writeCalendarFile(path, changed);
    EXPECT_EQ(result.outcome, CalendarFileOutcome::Written);
    EXPECT_EQ(readAll(path), changed);
    struct stat info {};
    ::stat(QFile::encodeName(path).constData(), &info);
    // The mask drops the file-type bits of st_mode and keeps only the permissions.
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    // Only the calendar itself remains, so no temporary file was left beside it.
    EXPECT_EQ(entries(), QStringList{"Pindor.ics"});
}

TEST_F(CalendarFileTest, WhatIsNoRegularFileIsRefused)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir("Ordner.ics"));
    const QString fifo = dir.filePath("Rohr.ics");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QString& target : {dir.filePath("Ordner.ics"), fifo}) {
        const CalendarFileResult result = writeCalendarFile(target, Old);
        EXPECT_EQ(result.outcome, CalendarFileOutcome::Failed) << target.toStdString();
        EXPECT_FALSE(result.error.isEmpty());
    }
    EXPECT_TRUE(QFileInfo(dir.filePath("Ordner.ics")).isDir());
    // The FIFO was not replaced by a regular file.
    EXPECT_FALSE(QFileInfo(fifo).isFile());
}

TEST_F(CalendarFileTest, AFolderThatIsNotThereIsAFailureWithItsReason)
{
    const CalendarFileResult result = writeCalendarFile(dir.filePath("fehlt/Pindor.ics"), Old);
    EXPECT_EQ(result.outcome, CalendarFileOutcome::Failed);
    EXPECT_FALSE(result.error.isEmpty());
    // Nothing was created in the test directory: neither the missing folder nor a temporary file.
    EXPECT_TRUE(entries().isEmpty());
}

TEST_F(CalendarFileTest, AWriteThatFailsHalfWayKeepsTheOldFile)
{
    // Small calendars too: a write kept in a buffer would only stop short on commit.
    for (const int size : {100, 64 * 1024}) {
        SCOPED_TRACE(size);
        // The old contents are planted again on each pass, so the second size starts from the same
        // file.
        writeAll(path, Old);
        // Both sizes exceed the 64-byte limit, because the calendar text around the summary is
        // already longer than that.
        const QByteArray changed = calendarWith("20261202T090000Z", QByteArray(size, 'x'));
        CalendarFileResult result;
        {
            // The limit lives in this inner block so it is lifted before the checks and before the
            // next pass's writeAll, whose Old bytes would otherwise fail against 64 bytes.
            const FileSizeLimit limit(64);
            result = writeCalendarFile(path, changed);
        }
        EXPECT_EQ(result.outcome, CalendarFileOutcome::Failed);
        EXPECT_EQ(result.error, qt_error_string(EFBIG));
        EXPECT_EQ(readAll(path), Old);
        EXPECT_EQ(entries(), QStringList{"Pindor.ics"});  // no half-written file left behind
    }
}

// The calendar folder Pindor publishes into: one file per event, named after its UID, rewritten
// only when its event changed, removed when its event is gone; other files are never touched,
// and a folder that cannot be written is told with the reason, with nothing half-written.
#include "icalendar/calendarfolder.h"
#include "icalendar/publishedindex.h"
#include "support/casenames.h"
#include "support/files.h"
#include "support/filetimes.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>
#include <map>

using namespace pindor;
using namespace pindor::testing_support;

namespace {

std::string calendarOf(const char* uid, const char* stamp, const char* summary)
{
    return std::string("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nUID:") + uid +
           "\r\nDTSTAMP:" + stamp + "\r\nDTSTART;VALUE=DATE:20261224\r\nSUMMARY:" + summary +
           "\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
}

const char* const Earlier = "20261201T080000Z";
const char* const Now = "20261213T210000Z";

// A phone's event synced into the folder.
const std::string PhoneEvent = calendarOf("a1b2c3-phone", Earlier, "Elternabend");

// Relative paths and contents, as strings so that a difference prints readably.
using Tree = std::map<std::string, std::string>;

// Every entry below `root` by relative path, with the bytes of the files; the index of what was
// published has tests of its own.
Tree treeBelow(const QString& root)
{
    Tree tree;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry = it.nextFileInfo();
        if (entry.fileName() == PublishedIndex::FileName)
            continue;
        tree[QDir(root).relativeFilePath(entry.filePath()).toStdString()] =
            entry.isDir() ? std::string("<Ordner>") : readAll(entry.filePath()).toStdString();
    }
    return tree;
}

void plant(const QString& root, const Tree& tree)
{
    for (const auto& [name, bytes] : tree) {
        const QString path = QDir(root).filePath(QString::fromStdString(name));
        if (bytes == "<Ordner>") {
            QDir().mkpath(path);
        } else {
            QDir().mkpath(QFileInfo(path).path());
            writeAll(path, QByteArray::fromStdString(bytes));
        }
    }
}

EventCalendar event(const char* uid, const char* stamp, const char* summary)
{
    return {uid, QByteArray::fromStdString(calendarOf(uid, stamp, summary))};
}

struct FolderCase {
    const char* what;
    Tree before;
    std::vector<EventCalendar> events;
    Tree after;
    int written;
    int removed;
};

void PrintTo(const FolderCase& c, std::ostream* out)
{
    *out << c.what;
}

class CalendarFolder : public ::testing::TestWithParam<FolderCase> {
  protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QTemporaryDir dir;
};

}  // namespace

namespace pindor {
void PrintTo(const EventCalendar& event, std::ostream* out)
{
    *out << event.uid.constData();
}
}  // namespace pindor

TEST_P(CalendarFolder, HoldsEachEventInAFileOfItsOwnAndLeavesOtherFilesAlone)
{
    const FolderCase& c = GetParam();
    const QString folder = dir.filePath("Kalender");
    plant(folder, c.before);

    const CalendarFolderResult result = writeCalendarFolder(folder, c.events);
    EXPECT_EQ(result.error, QString());
    EXPECT_EQ(result.outcome, c.written + c.removed > 0 ? CalendarFileOutcome::Written
                                                        : CalendarFileOutcome::Unchanged);
    EXPECT_EQ(result.written, c.written);
    EXPECT_EQ(result.removed, c.removed);
    EXPECT_EQ(treeBelow(folder), c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Publishing, CalendarFolder,
    ::testing::Values(
        FolderCase{"a missing folder is made with a file per event",
                   {},
                   {event("1-20261224@pindor", Now, "Bescherung"),
                    event("2-20261224@pindor", Now, "Gans")},
                   {{"1-20261224@pindor.ics", calendarOf("1-20261224@pindor", Now, "Bescherung")},
                    {"2-20261224@pindor.ics", calendarOf("2-20261224@pindor", Now, "Gans")}},
                   2,
                   0},
        FolderCase{
            "a file whose event differs only in its stamp is not written again",
            {{"1-20261224@pindor.ics", calendarOf("1-20261224@pindor", Earlier, "Bescherung")}},
            {event("1-20261224@pindor", Now, "Bescherung")},
            {{"1-20261224@pindor.ics", calendarOf("1-20261224@pindor", Earlier, "Bescherung")}},
            0,
            0},
        FolderCase{
            "a changed event is written again",
            {{"1-20261224@pindor.ics", calendarOf("1-20261224@pindor", Earlier, "Bescherung")}},
            {event("1-20261224@pindor", Now, "Bescherung!")},
            {{"1-20261224@pindor.ics", calendarOf("1-20261224@pindor", Now, "Bescherung!")}},
            1,
            0},
        FolderCase{"a file that holds more than its event is written again",
                   {{"1-20261224@pindor.ics",
                     calendarOf("1-20261224@pindor", Earlier, "Bescherung") + "X"}},
                   {event("1-20261224@pindor", Now, "Bescherung")},
                   {{"1-20261224@pindor.ics", calendarOf("1-20261224@pindor", Now, "Bescherung")}},
                   1,
                   0},
        FolderCase{"a folder named like an event's file is left alone",
                   {{"5-20261224@pindor.ics", "<Ordner>"}},
                   {},
                   {{"5-20261224@pindor.ics", "<Ordner>"}},
                   0,
                   0},
        FolderCase{
            "the file of an event that is gone is removed",
            {{"1-20261224@pindor.ics", calendarOf("1-20261224@pindor", Earlier, "Bescherung")},
             {"9-20261224@PINDOR.ICS", calendarOf("9-20261224@pindor", Earlier, "Alt")}},
            {},
            {},
            0,
            2},
        FolderCase{"files Pindor did not write are never touched",
                   {{"a1b2c3-phone.ics", PhoneEvent},
                    {"notizen.txt", "Einkaufsliste"},
                    {".hidden@pindor", "x"},
                    {"1-20261224@pindor.ics", calendarOf("1-20261224@pindor", Earlier, "Alt")},
                    {"unterordner", "<Ordner>"},
                    {"unterordner/3-20261224@pindor.ics",
                     calendarOf("3-20261224@pindor", Earlier, "Tiefer")}},
                   {event("2-20261224@pindor", Now, "Gans")},
                   {{"a1b2c3-phone.ics", PhoneEvent},
                    {"notizen.txt", "Einkaufsliste"},
                    {".hidden@pindor", "x"},
                    {"2-20261224@pindor.ics", calendarOf("2-20261224@pindor", Now, "Gans")},
                    {"unterordner", "<Ordner>"},
                    {"unterordner/3-20261224@pindor.ics",
                     calendarOf("3-20261224@pindor", Earlier, "Tiefer")}},
                   1,
                   1}),
    caseNameOfWhat<FolderCase>);

TEST(CalendarFolderFailure, AFolderThatCannotBeWrittenIsToldAndNothingIsHalfWritten)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("Kalender");
    const Tree before{{"1-20261224@pindor.ics", calendarOf("1-20261224@pindor", Earlier, "Alt")},
                      {"2-20261224@pindor.ics", "<Ordner>"},
                      {"9-20261224@pindor.ics", calendarOf("9-20261224@pindor", Earlier, "Weg")},
                      {"a1b2c3-phone.ics", PhoneEvent}};
    plant(folder, before);
    const std::vector<EventCalendar> events{event("1-20261224@pindor", Now, "Neu"),
                                            event("2-20261224@pindor", Now, "Gans"),
                                            event("3-20261224@pindor", Now, "Ente")};

    const CalendarFolderResult result = writeCalendarFolder(folder, events);
    EXPECT_EQ(result.outcome, CalendarFileOutcome::Failed);
    EXPECT_EQ(result.error, "keine gewöhnliche Datei");
    // No file written, none removed, no temporary file left.
    EXPECT_EQ(treeBelow(folder), before);
}

TEST(CalendarFolderFailure, APathThatIsNoFolderIsTold)
{
    QTemporaryDir dir;
    writeAll(dir.filePath("Kalender"), "eine Datei");
    const std::vector<EventCalendar> events{event("1-20261224@pindor", Now, "Neu")};

    CalendarFolderResult result = writeCalendarFolder(dir.filePath("Kalender"), events);
    EXPECT_EQ(result.outcome, CalendarFileOutcome::Failed);
    EXPECT_EQ(result.error, "kein Ordner");

    result = writeCalendarFolder(dir.filePath("Kalender/unter"), events);
    EXPECT_EQ(result.outcome, CalendarFileOutcome::Failed);
    EXPECT_FALSE(result.error.isEmpty());
    EXPECT_EQ(readAll(dir.filePath("Kalender")), QByteArray("eine Datei"));
}

// The index spares an unchanged publish the reading of its files, and never stands in for a file
// that changed: a file found unchanged is noted with its stamp, and only while that stamp stays.
TEST(PublishedIndexTest, NotesFilesFoundUnchangedAndNeverStandsInForAChangedOne)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.filePath("Kalender");
    const QString file = QDir(folder).filePath("1-20261224@pindor.ics");
    const QString index = QDir(folder).filePath(PublishedIndex::FileName);
    const std::vector<EventCalendar> events{event("1-20261224@pindor", Now, "Bescherung")};

    // Written files are not noted: they are read once at the next publish. Nor is a file written
    // within the last two seconds, whose next change may keep its time.
    EXPECT_EQ(writeCalendarFolder(folder, events).written, 1);
    EXPECT_FALSE(QFileInfo::exists(index));
    EXPECT_EQ(writeCalendarFolder(folder, events).outcome, CalendarFileOutcome::Unchanged);
    EXPECT_FALSE(QFileInfo::exists(index));
    ASSERT_TRUE(setTimesBack(file, 3600));
    EXPECT_EQ(writeCalendarFolder(folder, events).outcome, CalendarFileOutcome::Unchanged);
    ASSERT_TRUE(QFileInfo::exists(index));
    const QByteArray noted = readAll(index);
    EXPECT_TRUE(noted.contains(" 1-20261224@pindor.ics\n")) << noted.data();

    // Unchanged again: the index stays as it is.
    EXPECT_EQ(writeCalendarFolder(folder, events).outcome, CalendarFileOutcome::Unchanged);
    EXPECT_EQ(readAll(index), noted);

    // Changed behind Pindor's back, to the same size: its stamp moved, so it is read and mended.
    writeAll(file, QByteArray::fromStdString(calendarOf("1-20261224@pindor", Now, "Bescherunx")));
    EXPECT_EQ(writeCalendarFolder(folder, events).written, 1);
    EXPECT_EQ(readAll(file),
              QByteArray::fromStdString(calendarOf("1-20261224@pindor", Now, "Bescherung")));

    // An index that cannot be read is left aside and made again.
    ASSERT_TRUE(setTimesBack(file, 3600));
    EXPECT_EQ(writeCalendarFolder(folder, events).outcome, CalendarFileOutcome::Unchanged);
    writeAll(index, "kaputt\n");
    EXPECT_EQ(writeCalendarFolder(folder, events).outcome, CalendarFileOutcome::Unchanged);
    EXPECT_TRUE(readAll(index).contains(" 1-20261224@pindor.ics\n"));

    // With no file left to vouch for, the index goes too.
    EXPECT_EQ(writeCalendarFolder(folder, {}).removed, 1);
    EXPECT_FALSE(QFileInfo::exists(index));
}

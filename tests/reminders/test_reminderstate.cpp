// The service's memory across restarts: the state file.
#include "reminders/reminderstate.h"

#include "support/childprocess.h"
#include "support/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>

using namespace pindor;
using pindor::testing_support::runWithFileSizeLimit;

namespace {

// Every moment in these tests is a local time in November 2026 with whole minutes and zero
// seconds, so a value read back from the file must equal the one built here exactly.
QDateTime at(int day, int hour, int minute = 0)
{
    return QDateTime(QDate(2026, 11, day), QTime(hour, minute));
}

// The minute of day keeps only the hour for timed reminders (a due time of 9:00 gives 540, and
// 9:40 would also give 540); any other kind gets -1. The announced, acknowledged and snooze fields
// keep their defaults.
ReminderRecord record(const QString& id, const QDateTime& due, ReminderKind kind,
                      const QString& text)
{
    ReminderRecord r;
    r.reminder.id = id;
    r.reminder.due = due;
    r.reminder.date = DateTime::fromQDate(due.date()).day();
    r.reminder.minuteOfDay = kind == ReminderKind::Timed ? due.time().hour() * 60 : -1;
    r.reminder.kind = kind;
    r.reminder.text = text;
    return r;
}

// Three records, each with a different mix of flags: one only announced, one also acknowledged,
// and one with a snooze at 9:40, after handledUntil at 9:30. The first record's id and text hold a
// tab, quotes, a newline and non-ASCII letters, and all of these must survive the round trip
// unchanged.
ReminderState sampleState()
{
    ReminderState state;
    state.handledUntil = at(10, 9, 30);
    ReminderRecord announced =
        record(QStringLiteral("Pindor.ini\t12.11. 9:00 Zahnarzt"), at(12, 9), ReminderKind::Timed,
               QStringLiteral("Zahnarzt\t\"Dr. Weiß\"\nPraxis"));
    announced.announced = true;
    ReminderRecord acknowledged = record(QStringLiteral("b"), at(10, 8), ReminderKind::Birthday,
                                         QStringLiteral("Geburtstag Ömer"));
    acknowledged.announced = acknowledged.acknowledged = true;
    ReminderRecord snoozed =
        record(QStringLiteral("c"), at(10, 9), ReminderKind::AllDay, QStringLiteral("Müll"));
    snoozed.announced = true;
    snoozed.snoozedUntil = at(10, 9, 40);
    // Each record is stored under its own reminder id. expectSameState finds records by map key
    // only, so the key and reminder.id must agree here.
    for (ReminderRecord* r : {&announced, &acknowledged, &snoozed})
        state.records[r->reminder.id] = *r;
    return state;
}

// Compares the state field by field. Each record's id is checked only as a map key. If the record
// counts differ, the ASSERT returns from this helper alone, and the calling test goes on.
void expectSameState(const ReminderState& a, const ReminderState& b)
{
    EXPECT_EQ(a.handledUntil, b.handledUntil);
    ASSERT_EQ(a.records.size(), b.records.size());
    for (const auto& [id, r] : a.records) {
        const auto it = b.records.find(id);
        ASSERT_NE(it, b.records.end()) << id.toStdString();
        const ReminderRecord& s = it->second;
        EXPECT_EQ(r.reminder.due, s.reminder.due);
        EXPECT_EQ(r.reminder.date, s.reminder.date);
        EXPECT_EQ(r.reminder.minuteOfDay, s.reminder.minuteOfDay);
        EXPECT_EQ(r.reminder.kind, s.reminder.kind);
        EXPECT_EQ(r.reminder.text, s.reminder.text);
        EXPECT_EQ(r.announced, s.announced);
        EXPECT_EQ(r.acknowledged, s.acknowledged);
        EXPECT_EQ(r.snoozedUntil, s.snoozedUntil);
    }
}

}  // namespace

TEST(ReminderState, KeepsEveryFieldThroughTheFile)
{
    QTemporaryDir dir;
    // The folder of the state does not exist yet: it is made.
    const ReminderStateFile file(dir.filePath(QStringLiteral("state/pindor/reminders.json")));
    ASSERT_TRUE(file.save(sampleState()));
    // The flag starts out true, so the check after the call proves that a successful load sets it
    // back to false.
    bool unreadable = true;
    expectSameState(sampleState(), file.load(&unreadable));
    EXPECT_FALSE(unreadable);
}

TEST(ReminderState, AMissingFileIsAFirstStartAndABrokenOneStartsEmpty)
{
    QTemporaryDir dir;
    const ReminderStateFile file(dir.filePath(QStringLiteral("reminders.json")));
    bool unreadable = true;
    // A missing file is not an error: load reports it as readable and returns an empty state whose
    // handledUntil is invalid.
    EXPECT_FALSE(file.load(&unreadable).handledUntil.isValid());
    EXPECT_FALSE(unreadable);

    const struct {
        const char* name;
        QByteArray bytes;
    } broken[] = {
        {"not JSON", "{\"version\": 1, \"handledUntil\""},
        {"an array", "[1, 2]"},
        {"another version", "{\"version\": 2, \"handledUntil\": \"2026-11-10T08:00:00Z\"}"},
    };
    // Every broken input must give an entirely empty state. That includes "another version", even
    // though its handledUntil text is well formed, so nothing is taken from a file whose format is
    // rejected.
    for (const auto& c : broken) {
        testing_support::writeAll(file.path(), c.bytes);
        const ReminderState state = file.load(&unreadable);
        EXPECT_TRUE(unreadable) << c.name;
        EXPECT_FALSE(state.handledUntil.isValid()) << c.name;
        EXPECT_TRUE(state.records.empty()) << c.name;
    }
}

TEST(ReminderState, AFifoInPlaceOfTheFileStartsEmptyWithoutWaiting)
{
    QTemporaryDir dir;
    const ReminderStateFile file(dir.filePath(QStringLiteral("reminders.json")));
    // Opening a FIFO for reading blocks until a writer appears, and none ever does here. This test
    // can only finish if load does not wait on the FIFO, and load must also report it as
    // unreadable.
    ASSERT_EQ(::mkfifo(QFile::encodeName(file.path()).constData(), 0600), 0);
    bool unreadable = false;
    const ReminderState state = file.load(&unreadable);
    EXPECT_TRUE(unreadable);
    EXPECT_FALSE(state.handledUntil.isValid());
}

TEST(ReminderState, ARecordItCannotReadIsDroppedAndTheRestKept)
{
    ReminderState state = sampleState();
    QByteArray bytes = serializeState(state);
    // The edit depends on the compact form writing "kind":"allday" with no space after the colon.
    // Only record "c" has that kind, so parsing must still succeed and return the sample without
    // "c".
    bytes.replace("\"kind\":\"allday\"", "\"kind\":\"comet\"");
    const auto parsed = parseState(bytes);
    ASSERT_TRUE(parsed);
    state.records.erase(QStringLiteral("c"));
    expectSameState(state, *parsed);
}

TEST(ReminderState, AFailedWriteKeepsTheOldState)
{
    QTemporaryDir dir;
    const ReminderStateFile file(dir.filePath(QStringLiteral("reminders.json")));
    ReminderState old;
    old.handledUntil = at(1, 7);
    ASSERT_TRUE(file.save(old));
    QFile f(file.path());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray before = f.readAll();
    f.close();

    // The new state is larger than the disk lets a file grow.
    const auto saved =
        runWithFileSizeLimit(before.size() + 10, [&] { return file.save(sampleState()); });
    ASSERT_TRUE(saved.has_value());
    // The result must be present, and it must be false: save reported the failure instead of
    // claiming success.
    EXPECT_FALSE(*saved);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
    // The listing includes hidden files, so anything the failed save left beside the state file
    // would show up here. Only the file's own name may remain.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("reminders.json")});
}

TEST(ReminderState, PruneDropsOldRecordsButNotAPendingSnooze)
{
    ReminderState state = sampleState();
    // A week later: every record is old; only the snoozed one still waits.
    state.handledUntil = at(17, 9);
    // On the 17th every record's due time is a week or more in the past. Only "c", the one with a
    // snoozedUntil set, is kept.
    state.prune();
    ASSERT_EQ(state.records.size(), 1u);
    EXPECT_EQ(state.records.begin()->first, QStringLiteral("c"));
    // A record due within the days kept stays.
    ReminderState recent = sampleState();
    recent.handledUntil = at(12, 7);
    // With handledUntil on the 12th at 7:00, records due on the 10th and the 12th all stay, so
    // none of the three is dropped.
    recent.prune();
    EXPECT_EQ(recent.records.size(), 3u);
}

TEST(ReminderState, TheFileLivesInTheStateFolder)
{
    const struct {
        const char* xdgStateHome;
        const char* home;
        QString expected;
    } cases[] = {
        {"/x/state", "/home/u", QStringLiteral("/x/state/pindor/reminders.json")},
        {"", "/home/u", QStringLiteral("/home/u/.local/state/pindor/reminders.json")},
        // A relative folder is ignored, as the base-directory rules say.
        {"rel/state", "/home/u", QStringLiteral("/home/u/.local/state/pindor/reminders.json")},
        {"", "", QString()},
    };
    // The real environment is saved here and written back after the loop, so later tests see the
    // original values.
    const QByteArray oldState = qgetenv("XDG_STATE_HOME");
    const QByteArray oldHome = qgetenv("HOME");
    for (const auto& c : cases) {
        qputenv("XDG_STATE_HOME", c.xdgStateHome);
        qputenv("HOME", c.home);
        // Absolute XDG_STATE_HOME is used as is; an empty or relative one falls back to
        // HOME/.local/state; with neither set the path is empty.
        EXPECT_EQ(ReminderStateFile::defaultPath(), c.expected) << c.xdgStateHome << c.home;
    }
    qputenv("XDG_STATE_HOME", oldState);
    qputenv("HOME", oldHome);
}

namespace {

// `count` announced reminders, one a day from the 1st of November on, each with a long text.
ReminderState stateOfDays(int count, int textLength = 40)
{
    // The ids r0, r1, … follow the due days in order, so a higher index always means a newer
    // record. The size tests rely on this to tell which records were kept.
    ReminderState state;
    state.handledUntil = at(1, 7);
    for (int i = 0; i < count; ++i) {
        const QString id = QStringLiteral("r%1").arg(i);
        ReminderRecord r =
            record(id, at(1, 8).addDays(i), ReminderKind::AllDay, QString(textLength, u'x'));
        r.announced = true;
        state.records[id] = r;
    }
    return state;
}

}  // namespace

// The state is written compactly, and never larger than the reader reads: the oldest records
// are left out first.
TEST(ReminderState, IsWrittenCompactlyAndNeverLargerThanItIsRead)
{
    const QByteArray compact = serializeState(sampleState());
    // Compact output has no line breaks and no space after a key's colon.
    EXPECT_FALSE(compact.contains('\n'));
    EXPECT_FALSE(compact.contains("\": "));
    expectSameState(sampleState(), *parseState(compact));

    const struct {
        const char* name;
        int records;
        qint64 maxBytes;
        int kept;  // the newest that stay
    } cases[] = {
        {"all fit", 10, 10'000, 10},
        {"the oldest go", 10, 1'000, 5},
        {"none fits", 3, 100, 0},
    };
    // With 10 records and a 1,000-byte limit, only the five newest fit, and the loop below checks
    // r5 to r9. With 3 records and 100 bytes, none fit, yet the output must still parse as a
    // valid, empty state.
    for (const auto& c : cases) {
        const QByteArray bytes = serializeState(stateOfDays(c.records), c.maxBytes);
        EXPECT_LE(bytes.size(), c.maxBytes) << c.name;
        const auto parsed = parseState(bytes);
        ASSERT_TRUE(parsed) << c.name;
        ASSERT_EQ(int(parsed->records.size()), c.kept) << c.name;
        for (int i = c.records - c.kept; i < c.records; ++i)
            EXPECT_TRUE(parsed->records.contains(QStringLiteral("r%1").arg(i))) << c.name << i;
    }

    // A state larger than the file may be: the next start still reads it, with its newest.
    QTemporaryDir dir;
    const ReminderStateFile file(dir.filePath(QStringLiteral("reminders.json")));
    // 9000 texts of 2000 characters come to 18,000,000 characters before any other field, so save
    // must trim the state to MaxStateBytes. Trimming drops the oldest records, so r0 goes and
    // r8999 stays.
    ASSERT_TRUE(file.save(stateOfDays(9000, 2000)));
    EXPECT_LE(QFileInfo(file.path()).size(), MaxStateBytes);
    bool unreadable = true;
    const ReminderState read = file.load(&unreadable);
    EXPECT_FALSE(unreadable);
    EXPECT_TRUE(read.records.contains(QStringLiteral("r8999")));
    EXPECT_FALSE(read.records.contains(QStringLiteral("r0")));
}

// Something other than a regular file where the state belongs is refused, not replaced, and
// the reason is told.
TEST(ReminderState, SomethingElseThanAFileInItsPlaceIsRefused)
{
    const struct {
        const char* name;
        std::function<bool(const QString& path)> make;
    } cases[] = {
        {"a link to a device", [](const QString& path) { return QFile::link("/dev/null", path); }},
        {"a FIFO",
         [](const QString& path) {
             return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
         }},
        {"a folder", [](const QString& path) { return QDir().mkdir(path); }},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        const ReminderStateFile file(dir.filePath(QStringLiteral("reminders.json")));
        ASSERT_TRUE(c.make(file.path())) << c.name;
        const QFileInfo before(file.path());
        QString error;
        // Each case must fail with this German reason in the error text. The path must keep its
        // kind: a link stays a link, a folder stays a folder.
        EXPECT_FALSE(file.save(sampleState(), error)) << c.name;
        EXPECT_EQ(error, QStringLiteral("keine gewöhnliche Datei")) << c.name;
        const QFileInfo after(file.path());
        EXPECT_EQ(after.isSymLink(), before.isSymLink()) << c.name;
        EXPECT_EQ(after.isDir(), before.isDir()) << c.name;
        // isFile follows links, and /dev/null is not a regular file, so this holds for the link
        // case as well as the FIFO and the folder.
        EXPECT_FALSE(after.isFile()) << c.name;
    }
}

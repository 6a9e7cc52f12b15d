// Calendars read in: the days each event shows on in Berlin time (zones across the summer-time
// changes, all-day ends, recurrence limits, exceptions, overrides, cancelled events), what cannot
// be read, and the files of a calendar folder.
#include "calendar/dates.h"
#include "calendarimport/calendarsource.h"
#include "support/casenames.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace pindor;

namespace {

QByteArray calendarOf(const QByteArray& events)
{
    // The three header lines come first, so the first BEGIN:VEVENT of a calendar is its fourth
    // line when counted from 1; the line numbers that the findings tests expect depend on this.
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//Test//DE\r\n" + events +
           "END:VCALENDAR\r\n";
}

QByteArray eventOf(const QByteArray& properties, const QByteArray& uid = "e1@test")
{
    return "BEGIN:VEVENT\r\nUID:" + uid + "\r\nDTSTAMP:20260101T000000Z\r\n" + properties +
           "END:VEVENT\r\n";
}

// The range includes both ends: a daily rule gives 365 days in it. Times are shown in Berlin time,
// so a UTC 09:00 in January reads 10:00 and in July reads 11:00.
CalendarReadOptions year2026()
{
    CalendarReadOptions options;
    options.days = {dayNumber(2026, 1, 1), dayNumber(2026, 12, 31)};
    options.shownZone = QTimeZone("Europe/Berlin");
    return options;
}

// "2026-03-02 15:00 Text", with " (Zeitraum)" for a day of an event over several days.
std::vector<std::string> daysOf(const CalendarReading& reading)
{
    // Each day becomes one line of text, so a failing comparison prints readable dates. An all-day
    // day shows 00:00 because its time is zero.
    std::vector<std::string> days;
    for (const CalendarDay& day : reading.days) {
        const YearMonthDay ymd = toYmd(day.when.day());
        QString line = QString::asprintf("%04d-%02d-%02d %02d:%02d ", ymd.year, ymd.month, ymd.day,
                                         day.when.hour(), day.when.minute()) +
                       reading.events[std::size_t(day.event)].text;
        if (day.severalDays)
            line += QStringLiteral(" (Zeitraum)");
        days.push_back(line.toStdString());
    }
    // The lines are sorted so the expectations don't depend on the order of reading.days. Events
    // on the same day and time then sort by their text.
    std::sort(days.begin(), days.end());
    return days;
}

// Fixture that writes its files into its own temporary folder. readCalendars is given either one
// file's path, as read does, or the folder's path, as the folder tests do.
class CalendarFiles : public ::testing::Test {
  protected:
    QString write(const QString& name, const QByteArray& bytes)
    {
        // The returned path lets a test read a single file or change it further, for example by
        // truncating it.
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    CalendarReading read(const QByteArray& bytes)
    {
        // The file is always named c.ics, so a second read in one test replaces the first file.
        return readCalendars(write(QStringLiteral("c.ics"), bytes), year2026());
    }

    QTemporaryDir dir;
};

// One parameter set for EventDays: a label, the raw events, and the sorted lines that daysOf
// should give.
struct DaysCase {
    const char* what;
    // VEVENT components without their BEGIN and END lines, "|" between two; an override takes the
    // UID of the series before it.
    const char* events;
    std::vector<std::string> days;
};

// Runs the same check for each DaysCase: build the calendar, read it for 2026 in Berlin time, and
// compare the days.
class EventDays : public CalendarFiles, public ::testing::WithParamInterface<DaysCase> {};

TEST_P(EventDays, ShowOnTheirLocalDaysAndTimes)
{
    QByteArray events;
    int n = 0;
    // The events are numbered from 1. An override does not advance n, so it takes the same UID as
    // its series, for example e1@test for both parts of the override case.
    for (const QByteArray& properties : QByteArray(GetParam().events).split('|')) {
        // An override belongs to the series before it.
        if (!properties.startsWith("RECURRENCE-ID"))
            ++n;
        events += eventOf(properties, "e" + QByteArray::number(n) + "@test");
    }
    const CalendarReading reading = read(calendarOf(events));
    EXPECT_EQ(daysOf(reading), GetParam().days);
    // Each of these cases must read without findings; a lost day would not be the only way to
    // fail.
    EXPECT_TRUE(reading.findings.empty());
}

// 09:00 in New York is 14:00 UTC before 8 March and 13:00 UTC after it. In Berlin that reads
// 15:00, then 14:00 until Berlin changes on 29 March, then 15:00 again.
const QByteArray NewYorkMondays =
    "DTSTART;TZID=America/New_York:20260302T090000\r\n"
    "RRULE:FREQ=WEEKLY;COUNT=5\r\nSUMMARY:Call\r\n";

// Some expectations follow from the rules: COUNT=4 from 30 December makes 30 and 31 December, then
// 1 and 2 January, and only the last two are in range. An all-day DTEND is exclusive, so 3 to 6
// August shows three days. The weekly UTC rule at 09:00Z shows 09:00 in January in Berlin.
INSTANTIATE_TEST_SUITE_P(
    Calendars, EventDays,
    ::testing::Values(
        DaysCase{
            "UTC in winter", "DTSTART:20260115T090000Z\r\nSUMMARY:A\r\n", {"2026-01-15 10:00 A"}},
        DaysCase{
            "UTC in summer", "DTSTART:20260715T090000Z\r\nSUMMARY:A\r\n", {"2026-07-15 11:00 A"}},
        DaysCase{"UTC late in the evening is the next day here",
                 "DTSTART:20260715T223000Z\r\nSUMMARY:A\r\n",
                 {"2026-07-16 00:30 A"}},
        DaysCase{"floating time stays as written",
                 "DTSTART:20260301T100000\r\nSUMMARY:A\r\n",
                 {"2026-03-01 10:00 A"}},
        // New York moves its clocks three weeks before Berlin: the call is an hour earlier here
        // in between.
        DaysCase{"a weekly call in New York across both summer-time starts",
                 NewYorkMondays.constData(),
                 {"2026-03-02 15:00 Call", "2026-03-09 14:00 Call", "2026-03-16 14:00 Call",
                  "2026-03-23 14:00 Call", "2026-03-30 15:00 Call"}},
        DaysCase{"a weekly Berlin time keeps its hour across the change",
                 "DTSTART;TZID=Europe/Berlin:20261019T100000\r\nRRULE:FREQ=WEEKLY;COUNT=3\r\n"
                 "SUMMARY:A\r\n",
                 {"2026-10-19 10:00 A", "2026-10-26 10:00 A", "2026-11-02 10:00 A"}},
        DaysCase{"an all-day event ends before its DTEND",
                 "DTSTART;VALUE=DATE:20260501\r\nDTEND;VALUE=DATE:20260502\r\nSUMMARY:Mai\r\n",
                 {"2026-05-01 00:00 Mai"}},
        DaysCase{"an all-day event without end is one day",
                 "DTSTART;VALUE=DATE:20260501\r\nSUMMARY:Mai\r\n",
                 {"2026-05-01 00:00 Mai"}},
        DaysCase{"three all-day days are a period",
                 "DTSTART;VALUE=DATE:20260803\r\nDTEND;VALUE=DATE:20260806\r\nSUMMARY:Ferien\r\n",
                 {"2026-08-03 00:00 Ferien (Zeitraum)", "2026-08-04 00:00 Ferien (Zeitraum)",
                  "2026-08-05 00:00 Ferien (Zeitraum)"}},
        DaysCase{"two days by DURATION",
                 "DTSTART;VALUE=DATE:20260803\r\nDURATION:P2D\r\nSUMMARY:F\r\n",
                 {"2026-08-03 00:00 F (Zeitraum)", "2026-08-04 00:00 F (Zeitraum)"}},
        DaysCase{"a timed event over midnight is a period",
                 "DTSTART;TZID=Europe/Berlin:20260610T200000\r\n"
                 "DTEND;TZID=Europe/Berlin:20260612T100000\r\nSUMMARY:Messe\r\n",
                 {"2026-06-10 00:00 Messe (Zeitraum)", "2026-06-11 00:00 Messe (Zeitraum)",
                  "2026-06-12 00:00 Messe (Zeitraum)"}},
        DaysCase{"an event ending at midnight is one day",
                 "DTSTART:20260610T220000\r\nDTEND:20260611T000000\r\nSUMMARY:Spät\r\n",
                 {"2026-06-10 22:00 Spät"}},
        DaysCase{"a period from before the range shows its days within it",
                 "DTSTART;VALUE=DATE:20251230\r\nDTEND;VALUE=DATE:20260103\r\nSUMMARY:W\r\n",
                 {"2026-01-01 00:00 W (Zeitraum)", "2026-01-02 00:00 W (Zeitraum)"}},
        DaysCase{"a yearly rule from long ago is made in the range only",
                 "DTSTART;VALUE=DATE:19801224\r\nRRULE:FREQ=YEARLY\r\nSUMMARY:Heiligabend\r\n",
                 {"2026-12-24 00:00 Heiligabend"}},
        DaysCase{"a counted rule",
                 "DTSTART:20260105T080000\r\nRRULE:FREQ=DAILY;COUNT=3\r\nSUMMARY:A\r\n",
                 {"2026-01-05 08:00 A", "2026-01-06 08:00 A", "2026-01-07 08:00 A"}},
        DaysCase{"a counted rule from before the range counts from its start",
                 "DTSTART;VALUE=DATE:20251230\r\nRRULE:FREQ=DAILY;COUNT=4\r\nSUMMARY:A\r\n",
                 {"2026-01-01 00:00 A", "2026-01-02 00:00 A"}},
        DaysCase{
            "a rule until a day",
            "DTSTART:20260106T080000Z\r\nRRULE:FREQ=WEEKLY;UNTIL=20260120T235959Z\r\nSUMMARY:A\r\n",
            {"2026-01-06 09:00 A", "2026-01-13 09:00 A", "2026-01-20 09:00 A"}},
        DaysCase{"an exception leaves one out",
                 "DTSTART;TZID=Europe/Berlin:20260105T100000\r\nRRULE:FREQ=WEEKLY;COUNT=3\r\n"
                 "EXDATE;TZID=Europe/Berlin:20260112T100000\r\nSUMMARY:A\r\n",
                 {"2026-01-05 10:00 A", "2026-01-19 10:00 A"}},
        DaysCase{"an exception as a date of an all-day rule",
                 "DTSTART;VALUE=DATE:20260105\r\nRRULE:FREQ=DAILY;COUNT=3\r\n"
                 "EXDATE;VALUE=DATE:20260106\r\nSUMMARY:A\r\n",
                 {"2026-01-05 00:00 A", "2026-01-07 00:00 A"}},
        DaysCase{"an extra date",
                 "DTSTART:20260105T100000\r\nRDATE:20260301T120000\r\nSUMMARY:A\r\n",
                 {"2026-01-05 10:00 A", "2026-03-01 12:00 A"}},
        DaysCase{
            "an override moves one occurrence and renames it",
            "DTSTART;TZID=Europe/Berlin:20260105T100000\r\nRRULE:FREQ=WEEKLY;COUNT=3\r\n"
            "SUMMARY:Kurs\r\n|"
            "RECURRENCE-ID;TZID=Europe/Berlin:20260112T100000\r\n"
            "DTSTART;TZID=Europe/Berlin:20260113T150000\r\nSUMMARY:Kurs verlegt\r\n",
            {"2026-01-05 10:00 Kurs", "2026-01-13 15:00 Kurs verlegt", "2026-01-19 10:00 Kurs"}},
        DaysCase{"a cancelled override leaves its occurrence out",
                 "DTSTART:20260105T100000Z\r\nRRULE:FREQ=WEEKLY;COUNT=3\r\nSUMMARY:Kurs\r\n|"
                 "RECURRENCE-ID:20260112T100000Z\r\nDTSTART:20260112T100000Z\r\n"
                 "STATUS:CANCELLED\r\nSUMMARY:Kurs\r\n",
                 {"2026-01-05 11:00 Kurs", "2026-01-19 11:00 Kurs"}},
        DaysCase{"a cancelled event is left out",
                 "DTSTART:20260105T100000\r\nSTATUS:CANCELLED\r\nSUMMARY:Abgesagt\r\n|"
                 "DTSTART:20260106T100000\r\nSUMMARY:Bleibt\r\n",
                 {"2026-01-06 10:00 Bleibt"}},
        DaysCase{"line breaks and tabs in the summary become blanks",
                 "DTSTART:20260105T100000\r\nSUMMARY:Eins\\nZwei\tDrei\r\n",
                 {"2026-01-05 10:00 Eins Zwei Drei"}},
        DaysCase{
            "events outside the range are left out",
            "DTSTART:20270105T100000\r\nSUMMARY:A\r\n|DTSTART:20251231T100000\r\nSUMMARY:B\r\n",
            {}}),
    testing_support::caseNameOfWhat<DaysCase>);

// A zone the file defines itself: +09:00 all year.
const QByteArray TokioZone =
    "BEGIN:VTIMEZONE\r\nTZID:Tokio\r\nBEGIN:STANDARD\r\nDTSTART:19700101T000000\r\n"
    "TZOFFSETFROM:+0900\r\nTZOFFSETTO:+0900\r\nTZNAME:JST\r\nEND:STANDARD\r\nEND:VTIMEZONE\r\n";

// 18:00 at +09:00 is 09:00 UTC, which is 11:00 in Berlin summer time. The VTIMEZONE in the file
// has to be used to get this result.
TEST_F(CalendarFiles, AZoneOfTheFileItselfIsUsed)
{
    const CalendarReading reading = read(
        calendarOf(TokioZone + eventOf("DTSTART;TZID=Tokio:20260601T180000\r\nSUMMARY:A\r\n")));
    // With the zone ignored the line would read 18:00, as floating time does.
    EXPECT_EQ(daysOf(reading), std::vector<std::string>{"2026-06-01 11:00 A"});
}

TEST_F(CalendarFiles, ARuleWithoutEndIsMadeOverTheRangeOnly)
{
    // The rule starts in 1990 and has no COUNT or UNTIL, yet the reading holds exactly the 2026
    // days. This shows occurrences before the range are not kept.
    const CalendarReading reading =
        read(calendarOf(eventOf("DTSTART:19900101T070000\r\nRRULE:FREQ=DAILY\r\nSUMMARY:A\r\n")));
    ASSERT_EQ(reading.days.size(), 365u);
    // 7 * 60 is 07:00 in minutes after midnight, the floating start time kept unchanged.
    EXPECT_EQ(reading.days.front().when, DateTime::fromDay(dayNumber(2026, 1, 1), 7 * 60));
    EXPECT_EQ(reading.days.back().when, DateTime::fromDay(dayNumber(2026, 12, 31), 7 * 60));
}

TEST_F(CalendarFiles, ARuleOfEverySecondStopsAtItsLimit)
{
    // Unbounded, the rule would give one occurrence per second over the whole year, about 31.5
    // million. The test only requires that the reading stays at or below 100,000.
    const CalendarReading reading = read(
        calendarOf(eventOf("DTSTART:20260101T000001\r\nRRULE:FREQ=SECONDLY\r\nSUMMARY:A\r\n")));
    EXPECT_LE(reading.days.size(), 100'000u);
}

TEST_F(CalendarFiles, EachEventKeepsItsUidTextAndAlarm)
{
    // Three alarm cases: a lead before the start, no alarm, and a trigger counted from the end.
    const CalendarReading reading = read(calendarOf(
        eventOf("DTSTART:20260105T100000\r\nSUMMARY:Arzt\r\nBEGIN:VALARM\r\nACTION:DISPLAY\r\n"
                "TRIGGER:-PT30M\r\nDESCRIPTION:Arzt\r\nEND:VALARM\r\n",
                "arzt-1@phone") +
        eventOf("DTSTART:20260106T100000\r\nSUMMARY:Ohne\r\n", "ohne@phone") +
        eventOf("DTSTART:20260107T100000\r\nSUMMARY:Danach\r\nBEGIN:VALARM\r\nACTION:DISPLAY\r\n"
                "TRIGGER;RELATED=END:-PT5M\r\nDESCRIPTION:x\r\nEND:VALARM\r\n",
                "end@phone")));
    ASSERT_EQ(reading.events.size(), 3u);
    EXPECT_EQ(reading.events[0].uid, QStringLiteral("arzt-1@phone"));
    EXPECT_EQ(reading.events[0].text, QStringLiteral("Arzt"));
    // TRIGGER:-PT30M becomes a lead of 30 minutes. A trigger with RELATED=END yields no lead at
    // all.
    EXPECT_EQ(reading.events[0].alarmLead, 30);
    EXPECT_EQ(reading.events[1].alarmLead, std::nullopt);
    EXPECT_EQ(reading.events[2].alarmLead, std::nullopt);  // relative to the end
}

std::vector<std::string> findingsOf(const CalendarReading& reading)
{
    std::vector<std::string> lines;
    // Each finding becomes "lineNumber code line"; the code is compared as its integer value.
    for (const CalendarFinding& f : reading.findings)
        lines.push_back(QStringLiteral("%1 %2 %3")
                            .arg(f.lineNumber)
                            .arg(int(f.code))
                            .arg(f.line)
                            .toStdString());
    return lines;
}

TEST_F(CalendarFiles, AnEventWithoutStartIsAFindingAndTheRestIsRead)
{
    // The first event has no DTSTART; the second is normal and must still appear.
    const CalendarReading reading =
        read(calendarOf(eventOf("SUMMARY:Ohne Beginn\r\n", "x@phone") +
                        eventOf("DTSTART:20260106T100000\r\nSUMMARY:Da\r\n")));
    EXPECT_EQ(daysOf(reading), std::vector<std::string>{"2026-01-06 10:00 Da"});
    // 4 is the BEGIN:VEVENT line of the event that has no start. The quoted text is its UID line,
    // which identifies which event was dropped.
    EXPECT_EQ(findingsOf(reading), std::vector<std::string>{"4 1 UID:x@phone"});
}

TEST_F(CalendarFiles, AnUnknownZoneIsReadAsFloatingTime)
{
    const CalendarReading reading = read(calendarOf(
        eventOf("DTSTART:20260105T100000\r\nSUMMARY:Da\r\n") +
        eventOf("DTSTART;TZID=Mars/Olympus:20260106T100000\r\nSUMMARY:Mars\r\n", "m@phone")));
    // The Mars event keeps its written 10:00 rather than being dropped.
    EXPECT_EQ(daysOf(reading),
              (std::vector<std::string>{"2026-01-05 10:00 Da", "2026-01-06 10:00 Mars"}));
    EXPECT_EQ(findingsOf(reading),
              std::vector<std::string>{"10 2 DTSTART;TZID=Mars/Olympus:20260106T100000"});
}

TEST_F(CalendarFiles, InvalidUtf8IsReadWithReplacementCharacters)
{
    // The summary contains a byte that is not valid UTF-8.
    const CalendarReading reading =
        read(calendarOf(eventOf("DTSTART:20260105T100000\r\nSUMMARY:Caf\xE9\r\n")));
    // The day is still shown, with the bad byte replaced by the replacement character.
    EXPECT_EQ(daysOf(reading), std::vector<std::string>{"2026-01-05 10:00 Caf\xEF\xBF\xBD"});
    // 8 is the SUMMARY line itself, counted from 1.
    EXPECT_EQ(findingsOf(reading), std::vector<std::string>{"8 3 SUMMARY:Caf\xEF\xBF\xBD"});
}

TEST_F(CalendarFiles, AFileWithoutCalendarIsUnreadable)
{
    // Plain text with no BEGIN:VCALENDAR line.
    const CalendarReading reading = read("Dies ist kein Kalender\r\n");
    EXPECT_TRUE(reading.days.empty());
    EXPECT_EQ(findingsOf(reading), std::vector<std::string>{"1 0 Dies ist kein Kalender"});
    EXPECT_EQ(reading.files.size(), 1);
}

// Adds one-event files and control over file times to CalendarFiles, for the folder tests.
class CalendarFolder : public CalendarFiles {
  protected:
    QByteArray oneEvent(const char* text)
    {
        // Each file holds one all-day event on 5 January 2026 with the given summary.
        return calendarOf(
            eventOf(QByteArray("DTSTART;VALUE=DATE:20260105\r\nSUMMARY:") + text + "\r\n"));
    }
    // Sets the file's times an hour back, as a folder synced a while ago has them; `times` takes
    // what they were set to.
    void setAnHourBack(const QString& name, timespec* times = nullptr)
    {
        // utimensat takes the access time first and the modification time second. Both are set to
        // the same moment, one hour ago.
        timespec back[2];
        clock_gettime(CLOCK_REALTIME, &back[0]);
        back[0].tv_sec -= 3600;
        back[1] = back[0];
        // A caller that passes a zeroed pair gets it filled on the first call. Later calls with
        // the same pair then reuse exactly those times, so a rewritten file can look untouched.
        if (times) {
            if (times[0].tv_sec == 0)
                times[0] = times[1] = back[0];
            else
                back[0] = back[1] = times[0];
        }
        // Called within ASSERT, so a failing utimensat only ends this helper. The test itself
        // keeps running.
        ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(dir.filePath(name)).constData(), back, 0),
                  0);
    }
    std::vector<std::string> fileNames(const CalendarReading& reading)
    {
        std::vector<std::string> names;
        // Only the file names are compared, because the folder's path differs on each run.
        for (const QString& path : reading.files)
            names.push_back(QFileInfo(path).fileName().toStdString());
        return names;
    }
};

TEST_F(CalendarFolder, ReadsItsCalendarFilesInNameOrder)
{
    write(QStringLiteral("b.ics"), oneEvent("B"));
    write(QStringLiteral("A.ICS"), oneEvent("A"));
    write(QStringLiteral(".hidden.ics"), oneEvent("versteckt"));
    write(QStringLiteral("notes.txt"), oneEvent("Notiz"));
    write(QStringLiteral("0123-abc@pindor.ics"), oneEvent("eigener"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("sub.ics")));
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("sub.ics")),
                            dir.filePath(QStringLiteral("link to sub.ics"))));
    const CalendarReading reading = readCalendars(dir.path(), year2026());
    // The name match is case-insensitive, since A.ICS is read. A.ICS sorts before b.ics.
    EXPECT_EQ(fileNames(reading), (std::vector<std::string>{"A.ICS", "b.ics"}));
    EXPECT_EQ(daysOf(reading),
              (std::vector<std::string>{"2026-01-05 00:00 A", "2026-01-05 00:00 B"}));
    EXPECT_TRUE(reading.unreadableFiles.isEmpty());
}

TEST_F(CalendarFolder, RefusesWhatIsNoRegularFileAndReadsTheRest)
{
    write(QStringLiteral("a.ics"), oneEvent("A"));
    // A FIFO named like a calendar.
    ASSERT_EQ(mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("fifo.ics"))).constData(), 0600),
              0);
    // A link to itself, which can never be resolved.
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("loop.ics")),
                            dir.filePath(QStringLiteral("loop.ics"))));
    const QString large = write(QStringLiteral("large.ics"), {});
    // A file one byte over MaxCalendarFileBytes. truncate makes it that size without writing any
    // bytes.
    ASSERT_EQ(truncate(QFile::encodeName(large).constData(), MaxCalendarFileBytes + 1), 0);
    const CalendarReading reading = readCalendars(dir.path(), year2026());
    EXPECT_EQ(daysOf(reading), std::vector<std::string>{"2026-01-05 00:00 A"});
    QStringList refused;
    for (const QString& path : reading.unreadableFiles)
        refused.append(QFileInfo(path).fileName());
    // The refused files are listed in name order, and a.ics is still read in full.
    EXPECT_EQ(refused, (QStringList{"fifo.ics", "large.ics", "loop.ics"}));
}

// A large folder is read in two halves at once: the same events, days, files and findings, in the
// same order, as when each file is read by itself.
TEST_F(CalendarFolder, ALargeFolderReadsAsItsFilesOneByOne)
{
    // A weekly event in a zone, an all-day event over two days, an event without a start.
    const auto startOf = [](int i) -> QByteArray {
        // The day runs from 10 to 27. Remainder 0 gives a weekly Berlin event with two
        // occurrences, 1 gives an all-day event over two days (DTEND two days later, exclusive),
        // and 2 gives no start.
        const QByteArray day = QByteArray::number(10 + i % 18);
        switch (i % 3) {
            case 0:
                return "DTSTART;TZID=Europe/Berlin:202603" + day +
                       "T093000\r\nRRULE:FREQ=WEEKLY;COUNT=2\r\n";
            case 1:
                return "DTSTART;VALUE=DATE:202604" + day + "\r\nDTEND;VALUE=DATE:202604" +
                       QByteArray::number(12 + i % 18) + "\r\n";
            default:
                return {};
        }
    };
    std::vector<std::string> expected;
    QStringList files;
    // 101 files are enough to be read as a large folder, in two halves.
    for (int i = 0; i < 101; ++i) {
        const QByteArray start = startOf(i);
        // Names padded to three digits, 000.ics to 100.ics, make name order equal to write order.
        // files can then be compared as it stands.
        const QString name = QStringLiteral("%1.ics").arg(i, 3, 10, QChar(u'0'));
        const QString path =
            write(name, calendarOf(eventOf(start + "SUMMARY:T" + QByteArray::number(i) + "\r\n",
                                           QByteArray::number(i) + "@test")));
        files.append(path);
        // The expected days come from reading each file on its own, the reference the folder read
        // must match.
        for (const std::string& day : daysOf(readCalendars(path, year2026())))
            expected.push_back(day);
    }
    const CalendarReading reading = readCalendars(dir.path(), year2026());
    EXPECT_EQ(reading.files, files);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(daysOf(reading), expected);
    for (const CalendarDay& day : reading.days) {
        const CalendarEvent& event = reading.events[std::size_t(day.event)];
        // event.file indexes reading.files. The base name "007" converts to 7, which must match
        // the summary T7, so each event stays tied to its own file.
        EXPECT_EQ(event.text, QStringLiteral("T%1").arg(
                                  QFileInfo(reading.files[event.file]).baseName().toInt()));
    }
    // The numbers with remainder 2 up to 100 are 2, 5, …, 98: 33 files without a start, so 33
    // findings.
    ASSERT_EQ(reading.findings.size(), 33u);
    for (const CalendarFinding& finding : reading.findings)
        EXPECT_EQ(QFileInfo(reading.files[finding.file]).baseName().toInt() % 3, 2);
}

// A folder is read again at every evaluation: what it shows follows every change of its files,
// also one that keeps the size and the time of a file, and one within the file system's tick.
TEST_F(CalendarFolder, ReadAgainItShowsWhatItsFilesHoldNow)
{
    // Zeroed, so the first setAnHourBack records the times that a.ics keeps for the rest of the
    // test.
    timespec aTimes[2] = {};
    write(QStringLiteral("a.ics"), oneEvent("A"));
    write(QStringLiteral("b.ics"), oneEvent("B"));
    setAnHourBack(QStringLiteral("a.ics"), aTimes);
    setAnHourBack(QStringLiteral("b.ics"));
    // Each call reads the folder anew; the default range is 2026.
    const auto days = [this](const CalendarReadOptions& options = year2026()) {
        return daysOf(readCalendars(dir.path(), options));
    };
    const std::vector<std::string> both{"2026-01-05 00:00 A", "2026-01-05 00:00 B"};
    EXPECT_EQ(days(), both);
    // A second read with nothing changed gives the same days.
    EXPECT_EQ(days(), both);

    // "C" has the same length as "A", so the size is unchanged. Restoring aTimes next also leaves
    // the times unchanged, so only the content differs.
    write(QStringLiteral("a.ics"), oneEvent("C"));
    setAnHourBack(QStringLiteral("a.ics"), aTimes);
    EXPECT_EQ(days(), (std::vector<std::string>{"2026-01-05 00:00 B", "2026-01-05 00:00 C"}));

    write(QStringLiteral("c.ics"), oneEvent("D"));
    // The new file's times are set an hour back too.
    setAnHourBack(QStringLiteral("c.ics"));
    EXPECT_EQ(days().size(), 3u);
    // After removal, B must no longer appear.
    ASSERT_TRUE(QFile::remove(dir.filePath(QStringLiteral("b.ics"))));
    EXPECT_EQ(days(), (std::vector<std::string>{"2026-01-05 00:00 C", "2026-01-05 00:00 D"}));

    CalendarReadOptions nextYear = year2026();
    // All events are in 2026, so a 2027 range shows nothing.
    nextYear.days = {dayNumber(2027, 1, 1), dayNumber(2027, 12, 31)};
    EXPECT_TRUE(days(nextYear).empty());

    // Written twice within a moment, with the same size: the second content counts.
    write(QStringLiteral("c.ics"), oneEvent("E"));
    // The time is not set back here. D and E have the same size and may share a timestamp tick,
    // yet E must show.
    EXPECT_EQ(days(), (std::vector<std::string>{"2026-01-05 00:00 C", "2026-01-05 00:00 E"}));
    write(QStringLiteral("c.ics"), oneEvent("F"));
    EXPECT_EQ(days(), (std::vector<std::string>{"2026-01-05 00:00 C", "2026-01-05 00:00 F"}));
}

TEST_F(CalendarFolder, AFolderWithTooManyEntriesIsNotRead)
{
    // c.txt is not a calendar, yet it counts: three entries are refused at a limit of 2 and read
    // at 3.
    for (const char* name : {"a.ics", "b.ics", "c.txt"})
        write(QString::fromLatin1(name), oneEvent(name));
    CalendarReadOptions options = year2026();
    options.mostFolderEntries = 2;
    const CalendarReading reading = readCalendars(dir.path(), options);
    // A refused folder gives no days at all, not just the first entries.
    EXPECT_TRUE(reading.folderRefused);
    EXPECT_TRUE(reading.days.empty());
    options.mostFolderEntries = 3;
    EXPECT_FALSE(readCalendars(dir.path(), options).folderRefused);
}

}  // namespace

// Which reminders fall due in a span of time, computed from the evaluation of real files, in the
// local time of Berlin (summer time from 29 March to 25 October 2026).
#include "reminders/duereminders.h"

#include "calendar/dates.h"
#include "support/files.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>
#include <ctime>

using namespace pindor;

namespace {

// Setting TZ and then calling tzset makes the C runtime read the zone again, so local QDateTime
// values built afterwards are taken in that zone, including the moments parsed from a case's text.
void useTimeZone(const char* zone)
{
    qputenv("TZ", zone);
    tzset();
}

// Berlin is the zone the file's expectations are written in; a test that switches to another zone
// calls this at its end so later tests in the same run see Berlin again.
void useBerlinTime()
{
    useTimeZone("Europe/Berlin");
}

// "2026-12-14T09:45" in local time, or with an offset ("2026-10-25T02:40+02:00") where the
// local time alone is ambiguous.
QDateTime moment(const char* text)
{
    // Text without an offset is read as local time and text with one as a fixed offset; QDateTime
    // equality compares instants, so "2026-10-25T02:40+02:00" equals the local 02:40 before the
    // clock goes back and not the one after.
    const QDateTime result = QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate);
    // A mistyped case string would otherwise give an invalid moment and a comparison failure that
    // points at the wrong place.
    EXPECT_TRUE(result.isValid()) << text;
    return result;
}

// A program directory whose Pindor.ini is evaluated as the reminders need it.
class ReminderFiles {
  public:
    // The zone is set before anything else, because the moments of a case are parsed only after
    // its ReminderFiles exists.
    explicit ReminderFiles(const char* zone = "Europe/Berlin")
    {
        useTimeZone(zone);
        EXPECT_TRUE(dir_.isValid());
    }

    // Each write replaces the whole file, so a later write in the same test stands for an edited
    // file, not an added one.
    void write(const QByteArray& content, const QString& name = QStringLiteral("Pindor.ini"))
    {
        testing_support::writeAll(dir_.filePath(name), content);
    }

    // Reads the days the reminders need, evaluates Pindor.ini over them into lists_, and picks the
    // reminders due in [from, to) from those lists.
    std::vector<Reminder> due(const ReminderSettings& settings, const QDateTime& from,
                              const QDateTime& to, bool builtInHolidays = false)
    {
        EvaluationInput input;
        // A fixed day keeps the evaluation from depending on the real date the tests run on.
        input.today = dayNumber(2026, 12, 1);
        // The cases that expect a ClockChange reminder all set builtInHolidays, which also
        // supplies a default TSunrise here.
        input.holidays.ShowFeasts = builtInHolidays;
        if (builtInHolidays)
            input.sunrise = TSunrise{};
        // The directory ends in a separator because the start-up joins its paths to it by plain
        // concatenation.
        input.programDir = dir_.path() + '/';
        // Widens the evaluation to the days reminderDays finds; for 09:00 to 10:00 on 14 Dec with
        // the defaults that is 13 to 16 Dec.
        coverDays(input, reminderDays(settings, from, to));
        QString terminFile = dir_.filePath(QStringLiteral("Pindor.ini"));
        // Evaluation reports, such as a main file not found, are not part of what these tests
        // check.
        EvaluationEffects ignored;
        evaluateMainFile(input, lists_, terminFile, ignored);
        return dueReminders(lists_, settings, from, to);
    }

  private:
    QTemporaryDir dir_;
    AppointmentLists lists_;
};

// daysAhead stays 0 for a reminder on the entry's own day.
struct Expected {
    const char* due;
    ReminderKind kind;
    const char* text;
    int daysAhead = 0;
};

// builtInHolidays and zone have defaults so Berlin cases can leave them out; a case that names a
// zone must first give builtInHolidays, as the members are set in order.
struct Case {
    const char* why;
    QByteArray file;
    ReminderSettings settings;
    const char* from;
    const char* to;
    std::vector<Expected> expected;
    bool builtInHolidays = false;
    const char* zone = "Europe/Berlin";
};

// The size is asserted first so the loop never indexes past the expected list; the comparison goes
// in order, so the order dueReminders returns is checked too.
void expectReminders(const Case& c, const std::vector<Reminder>& reminders)
{
    ASSERT_EQ(reminders.size(), c.expected.size()) << c.why;
    for (std::size_t i = 0; i < reminders.size(); ++i) {
        const Expected& e = c.expected[i];
        EXPECT_EQ(reminders[i].due, moment(e.due))
            << c.why << ": " << reminders[i].due.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(reminders[i].kind, e.kind) << c.why << " #" << i;
        EXPECT_EQ(reminders[i].text.toStdString(), e.text) << c.why;
        EXPECT_EQ(reminders[i].daysAhead, e.daysAhead) << c.why << " #" << i;
    }
}

}  // namespace

TEST(DueReminders, FollowTheRule)
{
    using enum ReminderKind;
    // From the cases, the defaults are: a lead time of 15 minutes (10:00 is due 09:45), all-day
    // entries at 08:00, birthdays only on their day, and no holidays.
    const ReminderSettings usual;
    // Each case names its rule in its first member and gives the file, the settings, the span as
    // local text (with an offset where the local time is ambiguous) and the reminders in the order
    // expected.
    const Case cases[] = {
        {"a timed entry, the lead time before its time",
         "14.12.2026! Zahnarzt&time=10:00\r\n",
         usual,
         "2026-12-14T00:00",
         "2026-12-15T00:00",
         {{"2026-12-14T09:45", Timed, "Zahnarzt"}}},
        {"lead time 0: at its time",
         "14.12.2026! Zahnarzt&time=10:00\r\n",
         {.leadMinutes = 0},
         "2026-12-14T00:00",
         "2026-12-15T00:00",
         {{"2026-12-14T10:00", Timed, "Zahnarzt"}}},
        {"the span holds its start and not its end",
         "14.12.2026! Zahnarzt&time=10:00\r\n14.12.2026! Post&time=11:00\r\n",
         usual,
         "2026-12-14T09:45",
         "2026-12-14T10:45",
         {{"2026-12-14T09:45", Timed, "Zahnarzt"}}},
        {"a lead time across midnight: due the evening before",
         "15.12.2026! Nachtzug&time=00:10\r\n",
         {.leadMinutes = 30},
         "2026-12-14T12:00",
         "2026-12-15T00:00",
         {{"2026-12-14T23:40", Timed, "Nachtzug"}}},
        {"a lead time of a whole day",
         "15.12.2026! Nachtzug&time=00:10\r\n",
         {.leadMinutes = 1440},
         "2026-12-14T00:00",
         "2026-12-14T12:00",
         {{"2026-12-14T00:10", Timed, "Nachtzug"}}},
        {"the clock jumps forward: 15 real minutes before 03:10 is 01:55",
         "29.03.2026! Messe&time=03:10\r\n",
         usual,
         "2026-03-29T00:00",
         "2026-03-30T00:00",
         {{"2026-03-29T01:55+01:00", Timed, "Messe"}}},
        {"the clock goes back: 90 real minutes before 03:10 is the first 02:40",
         "25.10.2026! Messe&time=03:10\r\n",
         {.leadMinutes = 90},
         "2026-10-25T00:00",
         "2026-10-26T00:00",
         {{"2026-10-25T02:40+02:00", Timed, "Messe"}}},
        {"a time the clock shows twice: the first of them",
         "25.10.2026! Früher Flug&time=02:30\r\n",
         {.leadMinutes = 0},
         "2026-10-25T00:00",
         "2026-10-26T00:00",
         {{"2026-10-25T02:30+02:00", Timed, "Früher Flug"}}},
        {"entries without a time at the hour for them",
         "14.12.2026! Post abholen\r\n14.12.2026*7 Teamrunde\r\n07.05.2026+221 Bericht\r\n",
         usual,
         "2026-12-14T00:00",
         "2026-12-15T00:00",
         {{"2026-12-14T08:00", AllDay, "Post abholen"},
          {"2026-12-14T08:00", AllDay, "Teamrunde [a7]"},
          {"2026-12-14T08:00", AllDay, "Bericht"}}},
        {"the hour 0 is midnight of the day",
         "14.12.2026! Post abholen\r\n",
         {.allDayHour = 0},
         "2026-12-13T00:00",
         "2026-12-15T00:00",
         {{"2026-12-14T00:00", AllDay, "Post abholen"}}},
        {"a birthday on its day only",
         "16.12.1980 Geburtstag Anna\r\n",
         usual,
         "2026-12-10T00:00",
         "2026-12-20T00:00",
         {{"2026-12-16T08:00", Birthday, "Geburtstag Anna (46)"}}},
        {"birthdays and anniversaries also the days ahead",
         "16.12.1980 Geburtstag Anna\r\n17.12.xxxx Jahrestag\r\n",
         {.birthdayDays = 3},
         "2026-12-10T00:00",
         "2026-12-20T00:00",
         {{"2026-12-13T08:00", Birthday, "Geburtstag Anna (46)", 3},
          {"2026-12-14T08:00", Birthday, "Jahrestag", 3},
          {"2026-12-16T08:00", Birthday, "Geburtstag Anna (46)"},
          {"2026-12-17T08:00", Birthday, "Jahrestag"}}},
        {"a birthday of next year announced ahead in this one",
         "02.01.1990 Geburtstag Markus\r\n",
         {.birthdayDays = 5},
         "2026-12-28T00:00",
         "2026-12-29T00:00",
         {{"2026-12-28T08:00", Birthday, "Geburtstag Markus (37)", 5}}},
        {"a yearly entry with a time: the lead time on its day, the hour ahead",
         "24.12.xxxx Bescherung&time=18:30\r\n",
         {.birthdayDays = 1},
         "2026-12-23T00:00",
         "2026-12-25T00:00",
         {{"2026-12-23T08:00", Birthday, "Bescherung", 1},
          {"2026-12-24T18:15", Timed, "Bescherung"}}},
        {"holidays and the clock change are not announced",
         "24.12.xxxx# Heiligabend\r\n",
         usual,
         "2026-03-29T00:00",
         "2026-12-25T00:00",
         {},
         true},
        {"holidays and the clock change when asked for, the clock change the day before",
         "25.03.xxxx# Vereinsfest\r\n",
         {.holidays = true},
         "2026-03-25T00:00",
         "2026-03-30T00:00",
         {{"2026-03-25T08:00", Holiday, "Vereinsfest"},
          {"2026-03-28T08:00", ClockChange, "Anfang Sommerzeit", 1}},
         true},
        {"a built-in holiday",
         "",
         {.holidays = true},
         "2026-12-25T00:00",
         "2026-12-26T00:00",
         {{"2026-12-25T08:00", Holiday, "1. Weihnachtstag"}},
         true},
        {"a period on its first day only",
         "14.12.2026$+3 Seminar\r\n27.12.xxxx$+4 Betriebsferien\r\n",
         usual,
         "2026-12-13T00:00",
         "2027-01-02T00:00",
         {{"2026-12-14T08:00", AllDay, "Seminar"}, {"2026-12-27T08:00", AllDay, "Betriebsferien"}}},
        {"a period that began before the span is not announced in it",
         "14.12.2026$+3 Seminar\r\n",
         usual,
         "2026-12-15T00:00",
         "2026-12-20T00:00",
         {}},
        {"a period counted back to its date starts on its first day",
         "20.12.2026$-3 Seminar\r\n",
         usual,
         "2026-12-13T00:00",
         "2026-12-21T00:00",
         {{"2026-12-18T08:00", AllDay, "Seminar"}}},
        {"in order of due moment, then of the list",
         "14.12.2026! Später&time=09:00\r\n14.12.2026! Ganztags\r\n14.12.2026! Früh&time=07:00\r\n",
         usual,
         "2026-12-14T00:00",
         "2026-12-15T00:00",
         {{"2026-12-14T06:45", Timed, "Früh"},
          {"2026-12-14T08:00", AllDay, "Ganztags"},
          {"2026-12-14T08:45", Timed, "Später"}}},
        {"an empty or reversed span holds nothing",
         "14.12.2026! Post abholen\r\n",
         usual,
         "2026-12-15T00:00",
         "2026-12-14T00:00",
         {}},
    };
    // Each case gets a fresh folder and its own zone, so no file or zone carries over from the
    // case before.
    for (const Case& c : cases) {
        ReminderFiles files(c.zone);
        files.write(c.file);
        // moment is called only after files is built, so from and to are read in the case's zone.
        expectReminders(c, files.due(c.settings, moment(c.from), moment(c.to), c.builtInHolidays));
    }
}

// Where the clock jumps forward, the times it skips fall due at the first moment after the jump
// (less the lead time); where it is put back, the first of the times it shows twice.
TEST(DueReminders, FollowTheClockChangesInTwoZones)
{
    using enum ReminderKind;
    const ReminderSettings usual;
    const char* const newYork = "America/New_York";
    // The New York cases give false for builtInHolidays only to reach the zone member after it.
    const Case cases[] = {
        {"Berlin, spring: a skipped time is due at 03:00 less the lead",
         "28.03.2027! Früher Flug&time=02:30\r\n",
         usual,
         "2027-03-28T00:00",
         "2027-03-29T00:00",
         {{"2027-03-28T01:45+01:00", Timed, "Früher Flug"}}},
        {"Berlin, spring: a skipped time without lead is due at 03:00",
         "28.03.2027! Früher Flug&time=02:30\r\n",
         {.leadMinutes = 0},
         "2027-03-28T00:00",
         "2027-03-29T00:00",
         {{"2027-03-28T03:00+02:00", Timed, "Früher Flug"}}},
        {"Berlin, spring: the skipped hour for entries without a time",
         "28.03.2027! Ganztags\r\n28.03.1990 Geburtstag Eva\r\n",
         {.allDayHour = 2, .birthdayDays = 1},
         "2027-03-27T00:00",
         "2027-03-29T00:00",
         {{"2027-03-27T02:00", Birthday, "Geburtstag Eva (37)", 1},
          {"2027-03-28T03:00+02:00", AllDay, "Ganztags"},
          {"2027-03-28T03:00+02:00", Birthday, "Geburtstag Eva (37)"}}},
        {"Berlin, autumn: a time shown twice, the first of them",
         "31.10.2027! Früher Flug&time=02:30\r\n",
         {.leadMinutes = 0},
         "2027-10-31T00:00",
         "2027-11-01T00:00",
         {{"2027-10-31T02:30+02:00", Timed, "Früher Flug"}}},
        {"Berlin: both changes the day before, at the hour for entries without a time",
         "",
         {.allDayHour = 2, .holidays = true},
         "2027-03-27T00:00",
         "2027-03-28T00:00",
         {{"2027-03-27T02:00", ClockChange, "Anfang Sommerzeit", 1}},
         true},
        {"Berlin: the end of summer time the day before too",
         "",
         {.holidays = true},
         "2027-10-30T00:00",
         "2027-10-31T00:00",
         {{"2027-10-30T08:00", ClockChange, "Ende Sommerzeit", 1}},
         true},
        {"New York, spring: a skipped time is due at 03:00 less the lead",
         "14.03.2027! Früher Flug&time=02:30\r\n",
         usual,
         "2027-03-14T00:00",
         "2027-03-15T00:00",
         {{"2027-03-14T01:45-05:00", Timed, "Früher Flug"}},
         false,
         newYork},
        {"New York, spring: the skipped hour for entries without a time",
         "14.03.2027! Ganztags\r\n",
         {.allDayHour = 2},
         "2027-03-14T00:00",
         "2027-03-15T00:00",
         {{"2027-03-14T03:00-04:00", AllDay, "Ganztags"}},
         false,
         newYork},
        {"New York, autumn: a time shown twice, the first of them",
         "07.11.2027! Früher Flug&time=01:30\r\n",
         {.leadMinutes = 0},
         "2027-11-07T00:00",
         "2027-11-08T00:00",
         {{"2027-11-07T01:30-04:00", Timed, "Früher Flug"}},
         false,
         newYork},
        {"New York, autumn: 90 real minutes before 02:00 is 01:30 of summer time",
         "07.11.2027! Frühzug&time=02:00\r\n",
         {.leadMinutes = 90},
         "2027-11-07T00:00",
         "2027-11-08T00:00",
         {{"2027-11-07T01:30-04:00", Timed, "Frühzug"}},
         false,
         newYork},
    };
    for (const Case& c : cases) {
        ReminderFiles files(c.zone);
        files.write(c.file);
        expectReminders(c, files.due(c.settings, moment(c.from), moment(c.to), c.builtInHolidays));
    }
    // The loop leaves the process in whatever zone the last case used, here New York.
    useBerlinTime();
}

// date and minuteOfDay keep the entry's own day and time, not the due moment: the night train is
// due 14 Dec 23:40 yet keeps 15 Dec and minute 10.
TEST(DueReminders, TheEntryDayAndTimeTravelWithTheReminder)
{
    ReminderFiles files;
    files.write("15.12.2026! Nachtzug&time=00:10\r\n16.12.xxxx Anna\r\n");
    const auto reminders = files.due({.leadMinutes = 30, .birthdayDays = 1},
                                     moment("2026-12-14T12:00"), moment("2026-12-17T00:00"));
    // The three are the night train, the birthday one day ahead on 15 Dec, and the birthday on 16
    // Dec.
    ASSERT_EQ(reminders.size(), 3u);
    EXPECT_EQ(reminders[0].date, dayNumber(2026, 12, 15));
    EXPECT_EQ(reminders[0].minuteOfDay, 10);
    EXPECT_EQ(reminders[1].date, dayNumber(2026, 12, 16));
    // minuteOfDay -1 marks an entry without a time.
    EXPECT_EQ(reminders[1].minuteOfDay, -1);
    EXPECT_EQ(reminders[1].daysAhead, 1);
    EXPECT_EQ(reminders[2].date, dayNumber(2026, 12, 16));
}

// What a service keeps of an announced reminder must find it again after a re-read.
TEST(DueReminders, IdsStayOverAReadOfTheSameFilesAndFollowTheEntry)
{
    // The two identical lines check that ids do not come from the text alone.
    const QByteArray file =
        "14.12.2026! Zahnarzt&time=10:00\r\n"
        "14.12.2026! Post abholen\r\n"
        "14.12.2026! Post abholen\r\n"
        "16.12.xxxx Anna\r\n"
        "13.12.2026$+3 Seminar\r\n";
    const ReminderSettings settings{.birthdayDays = 2};
    const QDateTime from = moment("2026-12-13T00:00");
    const QDateTime to = moment("2026-12-17T00:00");
    ReminderFiles files;
    files.write(file);
    const auto first = files.due(settings, from, to);
    const auto again = files.due(settings, from, to);
    // Six: the timed entry, both identical lines, the birthday two days ahead on 14 Dec and on its
    // day, and the period on its first day, 13 Dec.
    ASSERT_EQ(first.size(), 6u);
    // Equality covers every field, ids included, so two readings of unchanged files must agree
    // exactly.
    EXPECT_EQ(first, again);

    QSet<QString> ids;
    for (const Reminder& reminder : first)
        ids.insert(reminder.id);
    EXPECT_EQ(ids.size(), 6) << "two lines written alike, and a day ahead, have ids of their own";

    // Lines above and around an entry do not change its id.
    files.write("; neu\r\n01.12.2026! Davor\r\n" + file + "20.12.2026! Danach\r\n");
    const auto edited = files.due(settings, from, to);
    for (const Reminder& reminder : first) {
        const auto same = std::find_if(edited.begin(), edited.end(),
                                       [&](const Reminder& r) { return r.id == reminder.id; });
        ASSERT_NE(same, edited.end()) << reminder.text.toStdString();
        EXPECT_EQ(*same, reminder);
    }

    // Another time or another day is another reminder.
    files.write("14.12.2026! Zahnarzt&time=11:00\r\n15.12.2026! Post abholen\r\n");
    for (const Reminder& reminder : files.due(settings, from, to))
        EXPECT_FALSE(ids.contains(reminder.id)) << reminder.text.toStdString();
}

// The zone is set here because this test parses moments without a ReminderFiles to do it.
TEST(DueReminders, TheDaysReadReachTheLeadTimeAndTheBirthdaysAhead)
{
    useBerlinTime();
    const QDateTime from = moment("2026-12-14T09:00");
    const QDateTime to = moment("2026-12-14T10:00");
    const ReminderDays usual = reminderDays({}, from, to);
    EXPECT_EQ(usual.first, dayNumber(2026, 12, 13));
    EXPECT_EQ(usual.last, dayNumber(2026, 12, 16));
    // With 365 days ahead, the last day read is one year after the span's day: 14 Dec 2027.
    const ReminderDays ahead = reminderDays({.birthdayDays = 365}, from, to);
    EXPECT_EQ(ahead.last, dayNumber(2027, 12, 14));

    // The evaluation around those days holds the next year's yearly entries too.
    EvaluationInput input;
    // The check asks only that lookup be at least 12, so coverDays may keep a larger value as well
    // as raise a smaller one.
    input.lookup = 6;
    coverDays(input, ahead);
    EXPECT_EQ(input.selectedDate, ahead.first);
    EXPECT_GE(input.lookup, 12);
}

// Each event as a calendar of its own, as a calendar folder holds it, with its reminders as
// VALARMs at the moments the reminder rules give (local time of Berlin; summer time from
// 29 March to 25 October 2026).
#include "calendartexts.h"
#include "icalendar/calendarexport.h"
#include "support/casenames.h"

#include <gtest/gtest.h>
#include <ctime>

using namespace pindor;
using namespace pindor::testing_support;

namespace {

// The expected triggers are in UTC and assume Berlin local time, e.g. 10:00 in December is 09:00Z;
// tzset makes the C library pick up the new TZ.
void useBerlinTime()
{
    qputenv("TZ", "Europe/Berlin");
    tzset();
}

CalendarOptions withAlarms(const ReminderSettings& settings)
{
    return {false, MadeAt, "Europe/Berlin", settings};
}

// Evaluates the files once over the span and splits the result into one calendar per event.
std::vector<EventCalendar> eventsOf(ExportFiles& files, ExportSpan span,
                                    const CalendarOptions& options)
{
    return eventCalendars(files.evaluate(span), span, options);
}

// The lines of the VALARMs of an event calendar, one string per alarm.
QStringList alarmsOf(const QByteArray& text)
{
    QStringList alarms;
    QString current;
    bool inAlarm = false;
    // Lines are unfolded first, so a folded long line compares as one line.
    for (const QString& line : unfoldedLines(text)) {
        if (line == u"BEGIN:VALARM") {
            inAlarm = true;
            current.clear();
        } else if (line == u"END:VALARM") {
            inAlarm = false;
            alarms << current;
        } else if (inAlarm) {
            // The separator goes only between lines, which gives the "ACTION|TRIGGER|DESCRIPTION"
            // shape that display() builds.
            current += (current.isEmpty() ? "" : "|") + line;
        }
    }
    return alarms;
}

struct AlarmCase {
    const char* what;
    QByteArray file;
    ReminderSettings settings;
    std::vector<QStringList> alarms;  // per event, in list order: "trigger in UTC|text"
};

// Takes trigger and text in pairs, so the list must have an even length: {"A","x","B","y"} makes
// two alarms, and an odd count would read past the end.
QStringList display(std::initializer_list<const char*> triggersAndTexts)
{
    QStringList alarms;
    for (auto it = triggersAndTexts.begin(); it != triggersAndTexts.end(); it += 2)
        alarms << QStringLiteral("ACTION:DISPLAY|TRIGGER;VALUE=DATE-TIME:%1|DESCRIPTION:%2")
                      .arg(QLatin1StringView(*it), QString::fromUtf8(*(it + 1)));
    return alarms;
}

void PrintTo(const AlarmCase& c, std::ostream* out)
{
    *out << c.what;
}

class EventAlarms : public ::testing::TestWithParam<AlarmCase> {};

}  // namespace

TEST(EventCalendars, EachEventIsACompleteCalendarWithTheZoneItUses)
{
    useBerlinTime();
    ExportFiles files;
    files.write("Pindor.ini", "14.12.2026! Zahnarzt&time=10:00\r\n15.12.2026! Post abholen\r\n");
    const ExportSpan span{dayNumber(2026, 12, 1), dayNumber(2026, 12, 31)};
    // No reminder settings, so no event may carry a VALARM.
    const CalendarOptions options{false, MadeAt, "Europe/Berlin", std::nullopt};

    const std::vector<EventCalendar> events = eventsOf(files, span, options);
    const QByteArray whole = calendarText(files.evaluate(span), span, options);
    ASSERT_EQ(events.size(), 2u);
    for (const EventCalendar& event : events) {
        EXPECT_TRUE(event.text.startsWith("BEGIN:VCALENDAR\r\nVERSION:2.0\r\n"));
        EXPECT_TRUE(event.text.endsWith("END:VCALENDAR\r\n"));
        EXPECT_TRUE(event.uid.endsWith("@pindor"));
        ASSERT_EQ(testing_support::eventsOf(event.text).size(), 1u);
        EXPECT_TRUE(testing_support::eventsOf(event.text)[0].contains(
            "UID:" + QString::fromLatin1(event.uid)));
        EXPECT_FALSE(event.text.contains("BEGIN:VALARM"));
    }
    // Only the timed entry uses the zone and carries its VTIMEZONE; the entry without a time
    // carries none.
    EXPECT_TRUE(events[0].text.contains("BEGIN:VTIMEZONE\r\nTZID:Europe/Berlin"));
    EXPECT_FALSE(events[1].text.contains("VTIMEZONE"));
    // The same events as the one calendar of the span, in the same order.
    EXPECT_EQ(testing_support::eventsOf(events[0].text + events[1].text),
              testing_support::eventsOf(whole));
}

TEST_P(EventAlarms, FallDueWhenTheReminderRulesSay)
{
    // The zone must be set before the files are evaluated, since every trigger below is worked out
    // from Berlin time.
    useBerlinTime();
    const AlarmCase& c = GetParam();
    ExportFiles files;
    files.write("Pindor.ini", c.file);
    // The span runs from March, so it holds the start of summer time on 29 March and every date of
    // the cases.
    const ExportSpan span{dayNumber(2026, 3, 1), dayNumber(2026, 12, 31)};

    const std::vector<EventCalendar> events = eventsOf(files, span, withAlarms(c.settings));
    // One AlarmCase row per event: the period case expects two events, the first with an alarm and
    // the second with none.
    ASSERT_EQ(events.size(), c.alarms.size());
    for (std::size_t i = 0; i < events.size(); ++i)
        EXPECT_EQ(alarmsOf(events[i].text), c.alarms[i]) << "event " << i;
}

// Worked numbers: 10:00 CET is 09:00Z, and the default lead gives 08:45Z. On 29 March clocks jump
// from 02:00 to 03:00, so 03:10 CEST is 01:10Z, and the 15-minute lead gives 00:55Z even though
// local 02:55 never happens that day. Setting allDayHour 7 gives 07:00 CET, which is 06:00Z. The
// unset hour in the birthday and holiday cases gives 07:00Z, which is 08:00 CET. The birthday
// appears at 46 years (2026 − 1980), on its day and three days before.
INSTANTIATE_TEST_SUITE_P(
    EventCalendars, EventAlarms,
    ::testing::Values(AlarmCase{"a timed entry the lead before its time",
                                "14.12.2026! Zahnarzt&time=10:00\r\n",
                                {},
                                {display({"20261214T084500Z", "Zahnarzt"})}},
                      AlarmCase{"the lead in real minutes across the start of summer time",
                                "29.03.2026! Messe&time=03:10\r\n",
                                {},
                                {display({"20260329T005500Z", "Messe"})}},
                      AlarmCase{"an entry without a time at the hour for them",
                                "15.12.2026! Post abholen\r\n",
                                {.allDayHour = 7},
                                {display({"20261215T060000Z", "Post abholen"})}},
                      AlarmCase{"a birthday on its day and the days ahead",
                                "16.12.1980 Geburtstag Anna\r\n",
                                {.birthdayDays = 3},
                                {display({"20261216T070000Z", "Geburtstag Anna (46)",
                                          "20261213T070000Z", "Geburtstag Anna (46)"})}},
                      AlarmCase{"a period on its first day only",
                                "14.12.2026$+2 Seminar\r\n",
                                {},
                                {display({"20261214T070000Z", "Seminar"}), {}}},
                      AlarmCase{"a holiday of the file without the holidays' reminders",
                                "25.03.xxxx# Vereinsfest\r\n",
                                {},
                                {{}}},
                      AlarmCase{"a holiday of the file with the holidays' reminders",
                                "25.03.xxxx# Vereinsfest\r\n",
                                {.holidays = true},
                                {display({"20260325T070000Z", "Vereinsfest"})}},
                      AlarmCase{"at its time with no lead though the reminders are switched off",
                                "14.12.2026! Zahnarzt&time=10:00\r\n",
                                {.active = false, .leadMinutes = 0},
                                {display({"20261214T090000Z", "Zahnarzt"})}}),
    caseNameOfWhat<AlarmCase>);

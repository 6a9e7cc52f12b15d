// The evaluated appointments as iCalendar text: which items become events, their days, times,
// texts and categories, the text rules for bad input, and the span an export evaluates.
#include "calendartexts.h"

#include "icalendar/calendarexport.h"
#include "settings/settings.h"
#include "support/kepttexts.h"

#include <gtest/gtest.h>
#include <QRegularExpression>
#include <QTimeZone>

using namespace pindor;
using namespace pindor::testing_support;

namespace {

// The span includes both ends: the first and the last day of December are exported.
const ExportSpan December2026{dayNumber(2026, 12, 1), dayNumber(2026, 12, 31)};
// The fixed export moment, written as DTSTAMP 20261201T083000Z.
const QDateTime Stamp(QDate(2026, 12, 1), QTime(8, 30), Qt::UTC);

// The built-in flag is off and the stamp is fixed; the zone is the only thing the cases change.
CalendarOptions withZone(const QByteArray& zone)
{
    return {false, Stamp, zone};
}

// A result list made by hand: items without a file behind them.
AppointmentLists listOf(std::vector<TListenItem> items)
{
    AppointmentLists lists;
    lists.ResultList = std::move(items);
    return lists;
}

// At the default minute 0, the tests below expect an all-day event.
TListenItem onceOn(DayNumber day, const QString& text, int minuteOfDay = 0)
{
    return TListenItem{DateTime::fromDay(day, minuteOfDay), test::keptText(text), 1, mtOnce};
}

}  // namespace

TEST(CalendarExport, EachItemBecomesAnEventOfItsDayOrTime)
{
    struct Case {
        QByteArray line;
        QStringList event;  // without UID and DTSTAMP
    };
    // The 1990 birthday is 36 years old in 2026. An all-day event ends on the following day, while
    // a timed event has no DTEND. "+7" on 1 December moves the event to the 8th.
    const Case cases[] = {
        {"24.12.1990 Geburtstag",
         {"DTSTART;VALUE=DATE:20261224", "DTEND;VALUE=DATE:20261225", "SUMMARY:Geburtstag (36)",
          "CATEGORIES:Jahrestag"}},
        {"24.12.xxxx Baum schmücken",
         {"DTSTART;VALUE=DATE:20261224", "DTEND;VALUE=DATE:20261225", "SUMMARY:Baum schmücken",
          "CATEGORIES:Jahrestag"}},
        {"24.12.2026! Bescherung &time=18:30",
         {"DTSTART;TZID=Europe/Berlin:20261224T183000", "SUMMARY:Bescherung"}},
        {"31.12.2026# Betriebsferien",
         {"DTSTART;VALUE=DATE:20261231", "DTEND;VALUE=DATE:20270101", "SUMMARY:Betriebsferien",
          "CATEGORIES:Feiertag"}},
        {"07.12.2026$+1 Urlaub",
         {"DTSTART;VALUE=DATE:20261207", "DTEND;VALUE=DATE:20261208", "SUMMARY:Urlaub",
          "CATEGORIES:Zeitraum"}},
        {"01.12.2026*0 Ablesen",
         {"DTSTART;VALUE=DATE:20261201", "DTEND;VALUE=DATE:20261202", "SUMMARY:Ablesen [a0]"}},
        {"01.12.2026+7 Abgabe",
         {"DTSTART;VALUE=DATE:20261208", "DTEND;VALUE=DATE:20261209", "SUMMARY:Abgabe"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        // A fresh directory for each case, so no case sees another's file.
        ExportFiles files;
        files.write("Pindor.ini", c.line + "\r\n");
        const std::vector<QStringList> events =
            eventsOf(files.exported(December2026, withZone("Europe/Berlin")));
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(withoutIdentity(events[0]), c.event);
    }
}

TEST(CalendarExport, AllItemsOfTheSpanInListOrderAndNoOthers)
{
    ExportFiles files;
    files.write("Pindor.ini",
                "30.11.2026! Davor\r\n01.12.2026! Erster Tag\r\n31.12.2026! Letzter Tag "
                "&time=23:59\r\n01.01.2027! Danach\r\n15.12.2026! Mitte\r\n");
    // The days before and after December are left out. The rest follow day order (1st, 15th,
    // 31st), not the order of the lines in the file.
    const std::vector<QStringList> events = eventsOf(files.exported(December2026));
    QStringList summaries;
    for (const QStringList& event : events)
        summaries << event.filter(QRegularExpression(QStringLiteral("^SUMMARY:")));
    EXPECT_EQ(summaries,
              (QStringList{"SUMMARY:Erster Tag", "SUMMARY:Mitte", "SUMMARY:Letzter Tag"}));
}

TEST(CalendarExport, TimesAreFloatingWhereTheZoneIsUnknown)
{
    struct Case {
        QByteArray zone;
        QString start;
        bool timeZoneComponent;
    };
    // An empty or unknown zone gives a floating local time with no TZID and no VTIMEZONE
    // component.
    const Case cases[] = {
        {"Europe/Berlin", "DTSTART;TZID=Europe/Berlin:20261224T183000", true},
        {"America/New_York", "DTSTART;TZID=America/New_York:20261224T183000", true},
        {"", "DTSTART:20261224T183000", false},
        {"Nirgendwo/Nirgends", "DTSTART:20261224T183000", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zone.toStdString());
        const AppointmentLists lists =
            listOf({onceOn(dayNumber(2026, 12, 24), "Bescherung", 18 * 60 + 30)});
        const QByteArray text = calendarText(lists, December2026, withZone(c.zone));
        const QStringList lines = unfoldedLines(text);
        EXPECT_TRUE(lines.contains(c.start));
        EXPECT_EQ(text.count("BEGIN:VTIMEZONE"), c.timeZoneComponent ? 1 : 0);
        if (c.timeZoneComponent) {
            // Named by the IANA id the events use, with the zone's rules.
            EXPECT_TRUE(lines.contains(QStringLiteral("TZID:") + QString::fromLatin1(c.zone)));
            EXPECT_TRUE(lines.contains(u"BEGIN:DAYLIGHT"));
            EXPECT_TRUE(lines.contains(u"BEGIN:STANDARD"));
        }
    }
}

TEST(CalendarExport, AZoneIsOnlyDescribedWhereATimeNeedsIt)
{
    const AppointmentLists lists = listOf({onceOn(dayNumber(2026, 12, 24), "Ganzer Tag")});
    // Only an all-day event is exported, so the Berlin zone is not described, although it is set.
    const QByteArray text = calendarText(lists, December2026, withZone("Europe/Berlin"));
    EXPECT_FALSE(text.contains("VTIMEZONE"));
}

TEST(CalendarExport, TheCalendarFrameAndItsLines)
{
    const AppointmentLists lists = listOf({onceOn(dayNumber(2026, 12, 24), "Bescherung")});
    const QByteArray text = calendarText(lists, December2026, withZone({}));
    const QStringList lines = unfoldedLines(text);
    ASSERT_GE(lines.size(), 6);
    // The first five lines are fixed, in this order.
    EXPECT_EQ(lines.mid(0, 5),
              (QStringList{"BEGIN:VCALENDAR", "VERSION:2.0", "PRODID:-//Pindor//Pindor//DE",
                           "CALSCALE:GREGORIAN", "X-WR-CALNAME:Pindor"}));
    EXPECT_EQ(lines.last(), "END:VCALENDAR");
    EXPECT_TRUE(lines.contains(u"DTSTAMP:20261201T083000Z"));
    // Every line ends in CR LF, and no bare LF is left.
    EXPECT_TRUE(text.endsWith("END:VCALENDAR\r\n"));
    // Every LF must have a CR before it, which the equal counts show.
    EXPECT_EQ(text.count('\n'), text.count("\r\n"));
}

TEST(CalendarExport, AStampInAnyZoneIsWrittenInUtc)
{
    const AppointmentLists lists = listOf({onceOn(dayNumber(2026, 12, 24), "Bescherung")});
    CalendarOptions options;
    // 00:15 on 1 July in Berlin is summer time, UTC+2, so the stamp becomes 22:15 on 30 June in
    // UTC.
    options.stamp = QDateTime(QDate(2026, 7, 1), QTime(0, 15), QTimeZone("Europe/Berlin"));
    const QStringList lines = unfoldedLines(calendarText(lists, December2026, options));
    EXPECT_TRUE(lines.contains(u"DTSTAMP:20260630T221500Z"));
}

TEST(CalendarExport, AnEmptySpanIsACalendarWithoutEvents)
{
    // No items still give the full frame, with VCALENDAR begin and end but no event.
    const QByteArray text = calendarText(listOf({}), December2026, withZone("Europe/Berlin"));
    EXPECT_TRUE(text.startsWith("BEGIN:VCALENDAR\r\n"));
    EXPECT_TRUE(text.endsWith("END:VCALENDAR\r\n"));
    EXPECT_FALSE(text.contains("VEVENT"));
}

TEST(CalendarExport, TheFirstAndLastDayThatCanBeExported)
{
    // The span is the whole range. The 3000-12-31 limit keeps three of the five items and drops
    // the two after it.
    const ExportSpan everything{MinDay, MaxDay};
    const DayNumber last = lastExportableDay();
    ASSERT_EQ(last, dayNumber(3000, 12, 31));
    const AppointmentLists lists =
        listOf({onceOn(MinDay, "Anfang"), onceOn(last, "Ende"),
                onceOn(last, "Ende mit Zeit", 23 * 60 + 59), onceOn(last + 1, "Zu spät"),
                onceOn(MaxDay, "Viel zu spät")});
    const std::vector<QStringList> events =
        eventsOf(calendarText(lists, everything, {false, Stamp, {}}));
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(withoutIdentity(events[0]),
              (QStringList{"DTSTART;VALUE=DATE:00010101", "DTEND;VALUE=DATE:00010102",
                           "SUMMARY:Anfang"}));
    // No later day can be written to end on; an all-day event without an end lasts its day.
    EXPECT_EQ(withoutIdentity(events[1]),
              (QStringList{"DTSTART;VALUE=DATE:30001231", "SUMMARY:Ende"}));
    EXPECT_EQ(withoutIdentity(events[2]),
              (QStringList{"DTSTART:30001231T235900", "SUMMARY:Ende mit Zeit"}));
}

TEST(CalendarExport, BuiltInHolidaysAndClockChangesOnlyWhenAskedFor)
{
    ExportFiles files;
    // Built-in holidays and sunrise data are switched on in the evaluation. calendarText's first
    // option decides whether their items reach the export.
    files.input.holidays = {true, true, false};
    files.input.sunrise = TSunrise{};
    files.write("Pindor.ini", "25.03.2027# Eigener Feiertag\r\n");
    const ExportSpan march{dayNumber(2027, 3, 1), dayNumber(2027, 3, 31)};
    const AppointmentLists lists = files.evaluate(march);

    const auto summariesAndCategories = [&](bool builtIns) {
        QStringList lines;
        for (const QStringList& event : eventsOf(calendarText(lists, march, {builtIns, Stamp, {}})))
            lines << event.filter(QRegularExpression(QStringLiteral("^(SUMMARY|CATEGORIES):")));
        return lines;
    };
    EXPECT_EQ(summariesAndCategories(false),
              (QStringList{"SUMMARY:Eigener Feiertag", "CATEGORIES:Feiertag"}));
    // The category line must follow its summary directly. Good Friday 2027 is 26 March, inside the
    // span.
    const QStringList all = summariesAndCategories(true);
    EXPECT_TRUE(all.contains(u"SUMMARY:Eigener Feiertag"));
    const qsizetype clockChange = all.indexOf(u"SUMMARY:Anfang Sommerzeit");
    ASSERT_GE(clockChange, 0);
    EXPECT_EQ(all[clockChange + 1], u"CATEGORIES:Zeitumstellung");
    EXPECT_TRUE(all.contains(u"SUMMARY:Karfreitag"));
}

TEST(CalendarExport, SummariesAreOneLineOfTheTextAsShown)
{
    struct Case {
        const char* why;
        QString text;
        QString summary;
    };
    // A high surrogate with no low one after it, which the summary replaces with U+FFFD.
    const QChar loneHigh(0xD83D);
    const Case cases[] = {
        {"blanks at the ends", QStringLiteral("     Ostermontag     "),
         QStringLiteral("Ostermontag")},
        {"line separator", QStringLiteral("Zeile\u2028Trenner"), QStringLiteral("Zeile Trenner")},
        {"paragraph separator", QStringLiteral("A\u2029B"), QStringLiteral("A B")},
        {"next line", QStringLiteral("A\u0085B"), QStringLiteral("A B")},
        {"vertical tab and form feed", QStringLiteral("A\vB\fC"), QStringLiteral("A B C")},
        {"nul and escape",
         QString::fromUtf16(u"A\0B\x1B"
                            "C",
                            5),
         QStringLiteral("A B C")},
        {"delete",
         QStringLiteral("A\x7F"
                        "B"),
         QStringLiteral("A B")},
        {"a control at the start", QStringLiteral("\x01Text"), QStringLiteral("Text")},
        {"tab stays", QStringLiteral("A\tB"), QStringLiteral("A\tB")},
        {"beyond the basic plane", QStringLiteral("Party 🎉"), QStringLiteral("Party 🎉")},
        {"lone surrogate", QStringLiteral("A") + loneHigh + QStringLiteral("B"),
         QStringLiteral("A\uFFFDB")},
        {"lone surrogate at the end", QStringLiteral("A") + loneHigh, QStringLiteral("A\uFFFD")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(summaryText(c.text), c.summary) << c.why;
}

TEST(CalendarExport, TextsAreEscapedAndFoldedAsTheRulesSay)
{
    struct Case {
        const char* why;
        QString text;
        QString unfolded;  // the SUMMARY line after unfolding
    };
    // The text is 242 characters of umlaut text and four emoji, long enough for several folds.
    // Umlauts take two octets and emoji four, so a careless fold would split one.
    const QString longText =
        QStringLiteral("Müllabfuhr für Häuser ").repeated(11) + QStringLiteral("🎉😀🎉😀");
    const Case cases[] = {
        {"comma, semicolon, backslash", QStringLiteral("a,b;c\\d"),
         QStringLiteral("SUMMARY:a\\,b\\;c\\\\d")},
        {"a written backslash-n stays text", QStringLiteral("\\n"),
         QStringLiteral("SUMMARY:\\\\n")},
        {"colon and quotes", QStringLiteral("Um 10:00 \"Treffen\""),
         QStringLiteral("SUMMARY:Um 10:00 \"Treffen\"")},
        {"line separator", QStringLiteral("A\u2028B"), QStringLiteral("SUMMARY:A B")},
        {"long with umlauts and emoji", longText, QStringLiteral("SUMMARY:") + longText.trimmed()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const QByteArray text = calendarText(listOf({onceOn(dayNumber(2026, 12, 24), c.text)}),
                                             December2026, {false, Stamp, {}});
        const std::vector<QStringList> events = eventsOf(text);
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].filter(QRegularExpression(QStringLiteral("^SUMMARY:"))),
                  QStringList{c.unfolded});
        // No line is longer than 75 octets, and none ends inside a character.
        for (const QByteArray& line : text.split('\n')) {
            // The text is split at LF only, so each line keeps its CR; 75 octets plus CR makes 76.
            EXPECT_LE(line.size(), 76) << line.toStdString();  // CR included
            // A line that starts or ends inside a UTF-8 sequence would decode to replacement
            // characters and not give the same bytes back.
            EXPECT_TRUE(QString::fromUtf8(line).toUtf8() == line) << line.toStdString();
        }
    }
}

TEST(CalendarExport, AnExportEvaluatesEveryDayOfItsSpan)
{
    struct Case {
        const char* why;
        ExportSpan span;
    };
    const Case cases[] = {
        {"one day", {dayNumber(2026, 12, 1), dayNumber(2026, 12, 1)}},
        {"twelve months", {dayNumber(2026, 12, 12), dayNumber(2027, 12, 11)}},
        {"over New Year", {dayNumber(2026, 12, 20), dayNumber(2027, 1, 20)}},
        {"the whole calendar", {MinDay, MaxDay}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The evaluation input made for the span must stay within MaxLookup. Its window must cover
        // the first day from midnight through 23:59 of the last exportable day, and all the years
        // between.
        const EvaluationInput input = exportEvaluationInput(EvaluationInput{}, c.span);
        EXPECT_LE(input.lookup, MaxLookup);
        const EvaluationWindow window = evaluationWindow(input.selectedDate, input.lookup);
        // The whole-calendar case is cut at 3000-12-31, because nothing later is exported.
        const DayNumber last = std::min(c.span.last, lastExportableDay());
        EXPECT_LE(window.start, DateTime::fromDay(c.span.first));
        EXPECT_GE(window.end, DateTime::fromDay(last, 23 * 60 + 59));
        EXPECT_LE(window.firstYear, toYmd(c.span.first).year);
        EXPECT_GE(window.lastYear, toYmd(last).year);
    }
}

TEST(CalendarExport, YearlyEntriesOfTheNextYearAreExportedFromDecember)
{
    // The window's own evaluation of one month around 20 December makes no yearly item of the
    // next year; the export's evaluation covers the years of its span.
    ExportFiles files;
    // The span is one month from 20 December 2026, up to 20 January 2027. The birthday on 2
    // January 2027 then lies inside it, at 2027 − 1980 = 47 years.
    files.input.lookup = 1;
    files.write("Pindor.ini", "02.01.1980 Geburtstag\r\n");
    const ExportSpan span = defaultExportSpan(dayNumber(2026, 12, 20), 1);
    const std::vector<QStringList> events = eventsOf(files.exported(span));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_TRUE(events[0].contains(u"SUMMARY:Geburtstag (47)"));
}

TEST(CalendarExport, TheDefaultSpanRunsLookupCalendarMonths)
{
    struct Case {
        DayNumber first;
        int lookup;
        DayNumber last;
    };
    // From 31 August, six months would reach 31 February, so the span ends on 28 February. A
    // lookup of 0 keeps the first day. Spans stop at 3000-12-31, and a first day after that gives
    // a span of just that day.
    const Case cases[] = {
        {dayNumber(2026, 12, 12), 6, dayNumber(2027, 6, 12)},
        {dayNumber(2026, 8, 31), 6, dayNumber(2027, 2, 28)},
        {dayNumber(2026, 12, 12), 0, dayNumber(2026, 12, 12)},
        {dayNumber(3000, 10, 1), 6, dayNumber(3000, 12, 31)},
        {dayNumber(2026, 1, 1), MaxLookup, dayNumber(3000, 12, 31)},
        {dayNumber(3500, 1, 1), 6, dayNumber(3500, 1, 1)},  // an empty export
    };
    for (const Case& c : cases) {
        const ExportSpan span = defaultExportSpan(c.first, c.lookup);
        EXPECT_EQ(span.first, c.first);
        EXPECT_EQ(span.last, c.last) << toYmd(c.first).year << " + " << c.lookup;
    }
}

TEST(CalendarExport, TheSystemZoneIsTakenByItsIanaNameOnly)
{
    struct Case {
        QByteArray tz;
        QByteArray id;
    };
    const Case cases[] = {
        {"Europe/Berlin", "Europe/Berlin"},
        {":America/Argentina/Buenos_Aires", "America/Argentina/Buenos_Aires"},
        {"Etc/GMT+5", "Etc/GMT+5"},
        {"CET-1CEST,M3.5.0,M10.5.0/3", ""},
        {"../../etc/passwd", ""},
        {"/usr/share/zoneinfo/Asia/Tokyo", ""},
    };
    // The old TZ is saved together with whether it was set, so an unset variable is not restored
    // as an empty one.
    const QByteArray before = qgetenv("TZ");
    const bool hadZone = qEnvironmentVariableIsSet("TZ");
    for (const Case& c : cases) {
        // Only IANA ids are taken, with a leading colon dropped. A POSIX rule string, a relative
        // path or an absolute path gives an empty id.
        qputenv("TZ", c.tz);
        EXPECT_EQ(localTimeZoneId(), c.id) << c.tz.toStdString();
    }
    if (hadZone)
        qputenv("TZ", before);
    else
        qunsetenv("TZ");
}

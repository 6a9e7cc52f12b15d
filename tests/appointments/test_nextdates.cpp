// The next dates of one line from today on, as the new-appointment form shows them while the
// user types: each kind of line, lines of variables, lines in the past and lines that give no
// date, a time of day, and the searches that reach the ceiling of items.
#include "appointments/nextdates.h"
#include "calendar/dates.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace pindor;

namespace {

// A Saturday.
const DayNumber Today = dayNumber(2026, 12, 12);

// Builds a moment from a calendar day and a minute of the day, counted as hour times 60 plus
// minute; on(2026, 12, 24, 18) is 24.12.2026 at minute 1080, and leaving out the time gives minute
// 0.
DateTime on(int year, int month, int day, int hour = 0, int minute = 0)
{
    return DateTime::fromDay(dayNumber(year, month, day), hour * 60 + minute);
}

// Fills the entry in member order: the name, its date, the name's length as a 32-bit count, and a
// zero last.
TVariablenListe variable(const QString& name, DateTime date)
{
    return {name, date, std::int32_t(name.size()), 0};
}

// REMINDER first, as every evaluation defines it, then Easter of next year.
VariableTable fileVariables()
{
    // Built afresh on each call, so no case sees a variable that another case added.
    VariableTable variables;
    variables.append(variable("REMINDER", DateTime::fromDay(Today)));
    // 28.03.2027 lies after Today, so lines projected from this variable give dates ahead; the
    // ProjectFromAVariable case spells it Ostern and still expects it to be found.
    variables.append(variable("OSTERN", on(2027, 3, 28)));
    return variables;
}

using Outcome = NextDates::Outcome;

// Each case of a table is named by its `name` in the test's name.
template <typename Case>
std::string caseName(const testing::TestParamInfo<Case>& info)
{
    // gtest appends this to the suite's name, so each name must be unique within its instantiation
    // and made of letters and digits.
    return info.param.name;
}

// One row of a table: the line as typed, the outcome, and up to five expected dates. The dates
// stay empty for outcomes that give none, and today stays at Today except in the one case that
// starts from January 2027.
struct NextDatesCase {
    const char* name;
    QString line;
    Outcome outcome;
    std::vector<DateTime> dates = {};
    DayNumber today = Today;
};

// gtest prints a parameter through this when a case fails or is listed, so only the case's name
// appears, not the raw bytes of the QString and vector members.
void PrintTo(const NextDatesCase& c, std::ostream* os)
{
    *os << c.name;
}

class NextDatesOfLine : public testing::TestWithParam<NextDatesCase> {};

// Readable in a failure: "2026-12-24 1080" is 24 December at 18:00.
std::vector<QString> readable(const std::vector<DateTime>& dates)
{
    std::vector<QString> texts;
    // Joins the ISO date and the minute of day, so a right day at a wrong time still fails the
    // comparison.
    for (const DateTime date : dates)
        texts.push_back(date.toQDate().toString(Qt::ISODate) + u' ' +
                        QString::number(date.minuteOfDay()));
    return texts;
}

// Asks for five dates. A case that expects fewer, such as OnceAhead with one or PeriodRunningToday
// with three, checks that the search ends when the line has no more dates.
TEST_P(NextDatesOfLine, AreTheFirstFiveFromToday)
{
    const NextDatesCase& c = GetParam();
    const NextDates next = nextDates(c.line, fileVariables(), c.today, 5);
    EXPECT_EQ(next.outcome, c.outcome);
    EXPECT_EQ(readable(next.dates), readable(c.dates));
}

// 24.12.2026 lies twelve days after Today, so this year's Christmas Eve comes first and the five
// run to 2030.
const std::vector<DateTime> ChristmasEves = {on(2026, 12, 24), on(2027, 12, 24), on(2028, 12, 24),
                                             on(2029, 12, 24), on(2030, 12, 24)};

// Traced from Today, 12.12.2026: the first Monday of December 2026, the 7th, has passed, so
// MonthlyFirstMonday starts in January. 01.12.2026+20 is 21.12.2026, ahead, while -20 lands on
// 11.11.2026, past. 10.12.2026$+5 covers the 10th to the 14th, of which three days remain.
// 27.12.XXXX$+4 gives four days this year and takes the fifth date from next year. 05.01.XXXX$-3
// ends on the 5th and covers three days. 29.02 skips 2027 to reach 2028.
INSTANTIATE_TEST_SUITE_P(
    Kinds, NextDatesOfLine,
    testing::Values(
        NextDatesCase{"YearlyWithoutYear", "24.12.XXXX Heiligabend", Outcome::Dates, ChristmasEves},
        NextDatesCase{"YearlyWithYear", "24.12.1990 Geburtstag", Outcome::Dates, ChristmasEves},
        NextDatesCase{
            "YearlyPassedThisYear",
            "01.12.XXXX Adventskalender",
            Outcome::Dates,
            {on(2027, 12, 1), on(2028, 12, 1), on(2029, 12, 1), on(2030, 12, 1), on(2031, 12, 1)}},
        NextDatesCase{"YearlyOnTodayCountsToday",
                      "12.12.XXXX Heute",
                      Outcome::Dates,
                      {on(2026, 12, 12), on(2027, 12, 12), on(2028, 12, 12), on(2029, 12, 12),
                       on(2030, 12, 12)}},
        NextDatesCase{
            "YearlyOnLeapDayOnlyInLeapYears",
            "29.02.XXXX Schalttag",
            Outcome::Dates,
            {on(2028, 2, 29), on(2032, 2, 29), on(2036, 2, 29), on(2040, 2, 29), on(2044, 2, 29)}},
        NextDatesCase{
            "MonthlyFirstMonday",
            "01.01.2026%1A1 Stammtisch",
            Outcome::Dates,
            {on(2027, 1, 4), on(2027, 2, 1), on(2027, 3, 1), on(2027, 4, 5), on(2027, 5, 3)}},
        NextDatesCase{
            "MonthlyLastFriday",
            "01.01.2020%5A5 Monatsabschluss",
            Outcome::Dates,
            {on(2026, 12, 25), on(2027, 1, 29), on(2027, 2, 26), on(2027, 3, 26), on(2027, 4, 30)}},
        NextDatesCase{
            "MonthlyEveryThirdMonthKeepsItsRhythm",
            "01.02.2020%2C3 Elternabend",
            Outcome::Dates,
            {on(2027, 2, 10), on(2027, 5, 12), on(2027, 8, 11), on(2027, 11, 10), on(2028, 2, 9)}},
        NextDatesCase{
            "MonthlyEveryTwelfthMonthNeedsFiveYears",
            "08.05.2012%4L2 Beiratssitzung",
            Outcome::Dates,
            {on(2027, 5, 25), on(2028, 5, 23), on(2029, 5, 22), on(2030, 5, 28), on(2031, 5, 27)}},
        NextDatesCase{"OnceInThePast", "16.03.2012! Zahnarzt", Outcome::Past},
        NextDatesCase{"OnceAhead", "16.03.2027! Zahnarzt", Outcome::Dates, {on(2027, 3, 16)}},
        NextDatesCase{"OnceToday", "12.12.2026! Heute", Outcome::Dates, {on(2026, 12, 12)}},
        NextDatesCase{"ProjectAhead", "01.12.2026+20 Bericht", Outcome::Dates, {on(2026, 12, 21)}},
        NextDatesCase{"ProjectBackIntoThePast", "01.12.2026-20 Angebot", Outcome::Past},
        NextDatesCase{"HolidayWithYearInThePast", "10.10.2012# Firmenjubil\u00e4um", Outcome::Past},
        NextDatesCase{
            "HolidayWithoutYear",
            "03.10.XXXX# Vereinsfest",
            Outcome::Dates,
            {on(2027, 10, 3), on(2028, 10, 3), on(2029, 10, 3), on(2030, 10, 3), on(2031, 10, 3)}},
        NextDatesCase{"PeriodRunningToday",
                      "10.12.2026$+5 Urlaub",
                      Outcome::Dates,
                      {on(2026, 12, 12), on(2026, 12, 13), on(2026, 12, 14)}},
        NextDatesCase{"PeriodOver", "01.12.2026$+5 Urlaub", Outcome::Past},
        NextDatesCase{"PeriodOfNoDays", "20.12.2026$+0 Seminar", Outcome::None},
        NextDatesCase{"YearlyPeriod",
                      "27.12.XXXX$+4 Betriebsferien",
                      Outcome::Dates,
                      {on(2026, 12, 27), on(2026, 12, 28), on(2026, 12, 29), on(2026, 12, 30),
                       on(2027, 12, 27)}},
        NextDatesCase{
            "YearlyPeriodBegunLastYear",
            "30.12.XXXX$+5 Betriebsferien",
            Outcome::Dates,
            {on(2027, 1, 2), on(2027, 1, 3), on(2027, 12, 30), on(2027, 12, 31), on(2028, 1, 1)},
            dayNumber(2027, 1, 2)},
        NextDatesCase{
            "YearlyPeriodBackwards",
            "05.01.XXXX$-3 Inventur",
            Outcome::Dates,
            {on(2027, 1, 3), on(2027, 1, 4), on(2027, 1, 5), on(2028, 1, 3), on(2028, 1, 4)}},
        NextDatesCase{
            "LongPeriodFarAheadPassesTheCeiling",
            "01.01.3000$+9999999 Zukunft",
            Outcome::Dates,
            {on(3000, 1, 1), on(3000, 1, 2), on(3000, 1, 3), on(3000, 1, 4), on(3000, 1, 5)}}),
    caseName<NextDatesCase>);

// Cycles count from their start date. Stepping fourteen days from 07.05.2012, the first step on or
// after Today is 14.12.2026. A cycle starting today or ahead begins with its start date. A length
// of zero from 2012 gives Past. The last case expects only three dates because the days stop at
// 31.12.9999.
INSTANTIATE_TEST_SUITE_P(
    Cycles, NextDatesOfLine,
    testing::Values(NextDatesCase{"EveryTwoWeeksFromLongAgo",
                                  "07.05.2012*14 Teamrunde",
                                  Outcome::Dates,
                                  {on(2026, 12, 14), on(2026, 12, 28), on(2027, 1, 11),
                                   on(2027, 1, 25), on(2027, 2, 8)}},
                    NextDatesCase{"DailyFromToday",
                                  "12.12.2026*1 Tabletten",
                                  Outcome::Dates,
                                  {on(2026, 12, 12), on(2026, 12, 13), on(2026, 12, 14),
                                   on(2026, 12, 15), on(2026, 12, 16)}},
                    NextDatesCase{"StartingAhead",
                                  "24.12.2026*7 Probe",
                                  Outcome::Dates,
                                  {on(2026, 12, 24), on(2026, 12, 31), on(2027, 1, 7),
                                   on(2027, 1, 14), on(2027, 1, 21)}},
                    NextDatesCase{"DailyFarAheadPassesTheCeiling",
                                  "01.01.9000*1 Zukunft",
                                  Outcome::Dates,
                                  {on(9000, 1, 1), on(9000, 1, 2), on(9000, 1, 3), on(9000, 1, 4),
                                   on(9000, 1, 5)}},
                    NextDatesCase{"OfLengthZeroInThePast", "07.05.2012*0 Einmal", Outcome::Past},
                    NextDatesCase{"WithoutLength", "07.05.2012*Text", Outcome::None},
                    NextDatesCase{"EndingWithTheYear9999",
                                  "29.12.9999*1 Ende",
                                  Outcome::Dates,
                                  {on(9999, 12, 29), on(9999, 12, 30), on(9999, 12, 31)}}),
    caseName<NextDatesCase>);

// Lines naming a variable take its date from fileVariables: Ostern+1 is 29.03.2027 and REMINDER+3
// is Today plus three days, 15.12.2026. A name not in the table gives None, and a line defining a
// variable gives the Variable outcome with no dates.
INSTANTIATE_TEST_SUITE_P(
    Variables, NextDatesOfLine,
    testing::Values(
        NextDatesCase{
            "ProjectFromAVariable", "Ostern+1 Ostermontag", Outcome::Dates, {on(2027, 3, 29)}},
        NextDatesCase{
            "YearlyFromAVariable",
            "OSTERN Osterfest 2027",
            Outcome::Dates,
            {on(2027, 3, 28), on(2028, 3, 28), on(2029, 3, 28), on(2030, 3, 28), on(2031, 3, 28)}},
        NextDatesCase{
            "Reminder", "REMINDER+3 Steuererkl\u00e4rung", Outcome::Dates, {on(2026, 12, 15)}},
        NextDatesCase{"UndefinedVariable", "Ostrn+1 Ostermontag", Outcome::None},
        NextDatesCase{"DefinitionGivesNoDateOfItsOwn", "12.09.2027=Messe,1", Outcome::Variable}),
    caseName<NextDatesCase>);

// The time after &time= becomes the minute of every date, and 07:30 on Today is still listed. An
// impossible time, an impossible day, year zero or a month pattern the parser rejects gives None,
// as do comment and LOAD lines.
INSTANTIATE_TEST_SUITE_P(
    TimesAndNothing, NextDatesOfLine,
    testing::Values(
        NextDatesCase{"YearlyWithATime",
                      "24.12.XXXX Bescherung&time=18:00",
                      Outcome::Dates,
                      {on(2026, 12, 24, 18), on(2027, 12, 24, 18), on(2028, 12, 24, 18),
                       on(2029, 12, 24, 18), on(2030, 12, 24, 18)}},
        NextDatesCase{"EarlierToday",
                      "12.12.2026! Fr\u00fchst\u00fcck&time=07:30",
                      Outcome::Dates,
                      {on(2026, 12, 12, 7, 30)}},
        NextDatesCase{"MonthlyWithATime",
                      "01.01.2026%1A1 Stammtisch&time=19:30",
                      Outcome::Dates,
                      {on(2027, 1, 4, 19, 30), on(2027, 2, 1, 19, 30), on(2027, 3, 1, 19, 30),
                       on(2027, 4, 5, 19, 30), on(2027, 5, 3, 19, 30)}},
        NextDatesCase{"TimeThatIsNone", "24.12.XXXX Bescherung&time=25:00", Outcome::None},
        NextDatesCase{"DateThatIsNone", "31.02.XXXX Text", Outcome::None},
        NextDatesCase{"YearThatIsNone", "24.12.0000 Text", Outcome::None},
        NextDatesCase{"MonthlyWithoutWeekday", "08.05.2012%4X2 Text", Outcome::None},
        NextDatesCase{"Comment", "; 24.12.XXXX Heiligabend", Outcome::None},
        NextDatesCase{"Include", "LOAD=Geburtstage.ini", Outcome::None}),
    caseName<NextDatesCase>);

// The count argument caps the list: two asked, two Christmas Eves given. An empty variable table
// is enough for a line that names no variable.
TEST(NextDates, AreCountedAsAsked)
{
    EXPECT_EQ(nextDates(u"24.12.XXXX Heiligabend", {}, Today, 2).dates,
              (std::vector<DateTime>{on(2026, 12, 24), on(2027, 12, 24)}));
}

// A result built by hand and the form text expected for it, so the wording is tested apart from
// the search.
struct TextCase {
    const char* name;
    NextDates next;
    QString text;
};

void PrintTo(const TextCase& c, std::ostream* os)
{
    *os << c.name;
}

class NextDatesShown : public testing::TestWithParam<TextCase> {};

TEST_P(NextDatesShown, AsTheFormSaysIt)
{
    EXPECT_EQ(nextDatesText(GetParam().next).toStdString(), GetParam().text.toStdString());
}

// Each date shows as a two-letter weekday and DD.MM.YYYY, joined by commas, with its time of day
// dropped, as 18:00 on 24.12.2027 shows. The Variable outcome shows an empty text.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, NextDatesShown,
    testing::Values(
        TextCase{"Dates",
                 {Outcome::Dates, {on(2026, 12, 24), on(2027, 12, 24, 18)}},
                 "N\u00e4chste Termine: Do 24.12.2026, Fr 24.12.2027"},
        TextCase{
            "OneDate", {Outcome::Dates, {on(2027, 3, 1)}}, "N\u00e4chste Termine: Mo 01.03.2027"},
        TextCase{"Past", {Outcome::Past, {}}, "Dieser Termin liegt in der Vergangenheit"},
        TextCase{"None", {Outcome::None, {}}, "ergibt keinen Termin"},
        TextCase{"Variable", {Outcome::Variable, {}}, ""}),
    caseName<TextCase>);

// The form's fields as the user is typing them.
EntryForm typed(int kind, const QString& date, const QString& text, const QString& time = "  :  ")
{
    EntryForm form;
    form.kind = kind;
    form.date = date;
    form.text = text;
    form.time = time;
    form.offset = "+0";
    return form;
}

EntryForm withOffset(EntryForm form, const QString& offset)
{
    form.offset = offset;
    return form;
}

EntryForm withVariable(EntryForm form, const QString& name)
{
    // With the date field hidden the form takes the variable, and the case that uses this expects
    // its half-filled date to be ignored.
    form.dateVisible = false;
    form.variable = name;
    return form;
}

struct FormCase {
    const char* name;
    EntryForm form;
    QString text;
};

void PrintTo(const FormCase& c, std::ostream* os)
{
    *os << c.name;
}

class NextDatesOfForm : public testing::TestWithParam<FormCase> {};

// Two dates are asked, so a yearly form shows this year's and next year's date.
TEST_P(NextDatesOfForm, AreThoseOfTheLineTheAddWouldWrite)
{
    EXPECT_EQ(nextDatesOfForm(GetParam().form, fileVariables(), Today, 2).toStdString(),
              GetParam().text.toStdString());
}

// An empty text is expected for fields that are half-filled, impossible or blank, such as a time
// of 18 with no minutes or an offset of just +. A complete form that yields no date says so in
// words. The Cycle case takes its offset 7 as the step, giving 12.12 and 19.12.2026.
INSTANTIATE_TEST_SUITE_P(
    Fields, NextDatesOfForm,
    testing::Values(
        FormCase{"Yearly", typed(0, "24.12.XXXX", "Heiligabend"),
                 "N\u00e4chste Termine: Do 24.12.2026, Fr 24.12.2027"},
        FormCase{"WithATime", typed(1, "24.12.2026", "Bescherung", "18:00"),
                 "N\u00e4chste Termine: Do 24.12.2026"},
        FormCase{"Cycle", withOffset(typed(5, "12.12.2026", "Tabletten"), "7"),
                 "N\u00e4chste Termine: Sa 12.12.2026, Sa 19.12.2026"},
        FormCase{"VariableInPlaceOfAHalfFilledDate",
                 withOffset(withVariable(typed(3, "24.1 .    ", "Ostermontag"), "OSTERN"), "+1"),
                 "N\u00e4chste Termine: Mo 29.03.2027"},
        FormCase{"InThePast", typed(1, "16.03.2012", "Zahnarzt"),
                 "Dieser Termin liegt in der Vergangenheit"},
        FormCase{"NoDate", withOffset(typed(4, "20.12.2026", "Seminar"), "+0"),
                 "ergibt keinen Termin"},
        FormCase{"DateThatIsNone", typed(0, "31.02.XXXX", "Text"), ""},
        FormCase{"DateHalfFilled", typed(0, "24.12.20  ", "Heiligabend"), ""},
        FormCase{"DateEmpty", typed(0, "  .  .    ", "Heiligabend"), ""},
        FormCase{"TimeHalfFilled", typed(1, "24.12.2026", "Bescherung", "18:  "), ""},
        FormCase{"NoText", typed(0, "24.12.XXXX", " "), ""},
        FormCase{"NoYearWhereTheKindNeedsOne", typed(1, "24.12.XXXX", "Heiligabend"), ""},
        FormCase{"OffsetNotANumber", withOffset(typed(3, "24.12.2026", "Bericht"), "+"), ""},
        FormCase{"NewVariable", typed(7, "12.09.2027", "Messe"), ""}),
    caseName<FormCase>);

}  // namespace

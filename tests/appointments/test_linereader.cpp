// Reading one line of an appointment file: what each kind of line is, with its time suffix, its
// variable and its directive; and the next dates of a line, which read it the same way, against
// the items the evaluation makes of the same line.
#include "appointments/evaluation.h"
#include "appointments/linereader.h"
#include "appointments/nextdates.h"
#include "calendar/dates.h"
#include "support/files.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>
#include <algorithm>
#include <ostream>
#include <utility>

using namespace pindor;

namespace {

// Checks readAppointmentLine against a one-line description of what it reads, and checks nextDates
// against the items evaluateMainFile makes of a file that holds the same line. The LineReader
// suite reads each case's line against a table of MESSE, ZEIGEN and the case's extra variables,
// under the case's UseDirective, and compares the text from described. The NextDatesAsEvaluated
// suite writes the case's other files into a temporary directory in SetUp. It then evaluates
// Pindor.ini twice, with only the lines before and with the line added, and compares the first
// Count distinct dates from today with what nextDates gives from the first evaluation's variables.
// Test names come from each case's name field, so each name has to be a valid gtest parameter name
// and unique within its suite.
template <typename Case>
std::string caseName(const testing::TestParamInfo<Case>& info)
{
    return info.param.name;
}

// Builds a variable entry dated by DateTime::fromDay(day), with the name's length as its third
// field and show as the last. The Variables cases show what show does: ZEIGEN, given 1, has its
// name appended in braces to the text, and MESSE, given 0, does not.
TVariablenListe variable(const QString& name, DayNumber day, int show)
{
    return {name, DateTime::fromDay(day), std::int32_t(name.size()), show};
}

// The reading in one line: "USE <path> | " for a "USE=" line, the kind, the time ("unread" when
// the suffix held no time), the entry in angle brackets, then the include's path and label or
// the date line's text (a variable's name).
std::string described(const LineReading& reading)
{
    QString text;
    if (reading.usePath)
        text += "USE " + *reading.usePath + " | ";
    switch (reading.kind()) {
        case LineReading::Kind::Comment:
            text += "comment";
            break;
        case LineReading::Kind::Load:
            text += "load";
            break;
        case LineReading::Kind::Variable:
            text += "variable";
            break;
        case LineReading::Kind::Dated:
            text += "dated";
            break;
    }
    // %02d pads each part to two digits, so hours 9 and minutes 3 print as 09:03. An hour of 25
    // prints as read, which the BeyondTheDayIsKept case relies on.
    text += QString::asprintf(" %02d:%02d", reading.time.hours, reading.time.minutes);
    // The flag follows the time, so a time that could not be read still shows its 00:00 before
    // "unread".
    if (reading.time.unread)
        text += " unread";
    // The entry is the line after the time suffix is cut and a leading variable is replaced. For
    // example, "Messe-20 Kunden anschreiben" shows as <12.09.2012-20 Kunden anschreiben>.
    text += " <" + reading.entry().toString() + '>';
    if (reading.load)
        text += " path=" + reading.load->path + " label=" + reading.load->label;
    // A definition prints its variable's name, upper-cased as the expected "MESSE" shows, instead
    // of its text.
    if (reading.dateLine) {
        text += ' ';
        text += reading.dateLine->kind == LineKind::Variable ? reading.dateLine->varName
                                                             : reading.dateLine->text;
    }
    return text.toStdString();
}

struct ReadingCase {
    const char* name;
    QString line;
    // Decides whether a leading USE= is followed or ignored; the other kinds of line read the same
    // either way.
    UseDirective use;
    // The text described must give for the reading.
    std::string reading;
    // Defined after MESSE and ZEIGEN.
    std::vector<TVariablenListe> moreVariables = {};
};

// gtest prints a parameter with this in test names and failures, so only the case's name appears,
// not the bytes of the struct.
void PrintTo(const ReadingCase& c, std::ostream* os)
{
    *os << c.name;
}

class LineReader : public testing::TestWithParam<ReadingCase> {};

TEST_P(LineReader, ClassifiesTheLine)
{
    // Every case sees MESSE on 12.09.2012, with its name not shown, and ZEIGEN on 10.09.2012, with
    // it shown.
    VariableTable variables;
    variables.append(variable("MESSE", dayNumber(2012, 9, 12), 0));
    variables.append(variable("ZEIGEN", dayNumber(2012, 9, 10), 1));
    // These are appended after the two defaults, so a case can add a variable named like a
    // directive, as NamedLikeADirective does with LOAD.
    for (const TVariablenListe& more : GetParam().moreVariables)
        variables.append(more);
    EXPECT_EQ(described(readAppointmentLine(GetParam().line, variables, GetParam().use)),
              GetParam().reading);
}

// Short names keep each case on as few lines as possible.
constexpr UseDirective Follow = UseDirective::Follow;
constexpr UseDirective Ignore = UseDirective::Ignore;

// A once-only date needs a year: with XXXX it reads as a comment. USE= is only taken at the very
// start of the line, so a leading blank makes the line a comment.
INSTANTIATE_TEST_SUITE_P(
    Entries, LineReader,
    testing::Values(ReadingCase{"Yearly", "24.12.XXXX Heiligabend", Follow,
                                "dated 00:00 <24.12.XXXX Heiligabend> Heiligabend"},
                    ReadingCase{"OnceWithYear", "16.03.2027! Zahnarzt", Follow,
                                "dated 00:00 <16.03.2027! Zahnarzt> Zahnarzt"},
                    ReadingCase{"OnceWithoutYearIsAComment", "16.03.XXXX! Zahnarzt", Follow,
                                "comment 00:00 <16.03.XXXX! Zahnarzt>"},
                    ReadingCase{"Comment", "; 24.12.XXXX Heiligabend", Follow,
                                "comment 00:00 <; 24.12.XXXX Heiligabend>"},
                    ReadingCase{"Empty", "", Follow, "comment 00:00 <>"},
                    ReadingCase{"VariableDefinition", "12.09.2027=Messe,1", Follow,
                                "variable 00:00 <12.09.2027=Messe,1> MESSE"},
                    ReadingCase{"UseIsOnlyReadAtTheStart", " USE=24.12.2026! X", Follow,
                                "comment 00:00 < USE=24.12.2026! X>"},
                    ReadingCase{"IgnoringUseLeavesOtherLinesAlone", "24.12.XXXX Heiligabend",
                                Ignore, "dated 00:00 <24.12.XXXX Heiligabend> Heiligabend"}),
    caseName<ReadingCase>);

// The &time= marker is matched in lower case only, and its first occurrence cuts the rest of the
// line. Hours beyond a day are kept. A blank stands for a leading zero, and only digits that are
// not numbers mark the time unread. A comment's time is read too.
INSTANTIATE_TEST_SUITE_P(
    TimeSuffixes, LineReader,
    testing::Values(ReadingCase{"AtTheEnd", "24.12.XXXX Bescherung&time=18:30", Follow,
                                "dated 18:30 <24.12.XXXX Bescherung> Bescherung"},
                    ReadingCase{"CutsTheRestOfTheLine", "24.12.XXXX Bescherung&time=18:30 danach",
                                Follow, "dated 18:30 <24.12.XXXX Bescherung> Bescherung"},
                    ReadingCase{"TheFirstCounts", "24.12.XXXX A&time=08:00&time=09:00", Follow,
                                "dated 08:00 <24.12.XXXX A> A"},
                    ReadingCase{"BlankForLeadingZero", "24.12.XXXX A&time= 8: 5", Follow,
                                "dated 08:05 <24.12.XXXX A> A"},
                    ReadingCase{"OneMinuteDigitAtTheEndIsRead", "24.12.2026! Kurz&time=09:3",
                                Follow, "dated 09:03 <24.12.2026! Kurz> Kurz"},
                    ReadingCase{"NotANumber", "24.12.2026! Kurz&time=ab:cd", Follow,
                                "dated 00:00 unread <24.12.2026! Kurz> Kurz"},
                    ReadingCase{"BeyondTheDayIsKept", "24.12.2026! Kurz&time=25:00", Follow,
                                "dated 25:00 <24.12.2026! Kurz> Kurz"},
                    ReadingCase{"MarkerInOtherCaseIsText", "24.12.2026! Kurz&TIME=09:30", Follow,
                                "dated 00:00 <24.12.2026! Kurz&TIME=09:30> Kurz&TIME=09:30"},
                    ReadingCase{"OnAComment", "; Notiz&time=10:00", Follow,
                                "comment 10:00 <; Notiz>"}),
    caseName<ReadingCase>);

// A line starting with a variable's name, in any letter case, has the name replaced by the
// variable's date as dd.mm.yyyy; an unknown name leaves a comment. In NamedLikeADirective, LOAD is
// itself a variable dated 01.09.2012, so "LOAD=Geburtstage.ini" becomes a definition rather than
// an include.
INSTANTIATE_TEST_SUITE_P(
    Variables, LineReader,
    testing::Values(
        ReadingCase{"ReplacedByItsDate", "Messe-20 Kunden anschreiben", Follow,
                    "dated 00:00 <12.09.2012-20 Kunden anschreiben> Kunden anschreiben"},
        ReadingCase{"InAnyLetterCase", "messe! Aufbau", Follow,
                    "dated 00:00 <12.09.2012! Aufbau> Aufbau"},
        // The suffix is cut first, so the shown name follows the text, not the time.
        ReadingCase{"ShownWithATime", "Zeigen! Aufbau&time=10:00", Follow,
                    "dated 10:00 <10.09.2012! Aufbau {ZEIGEN}> Aufbau {ZEIGEN}"},
        ReadingCase{"Undefined", "Mese! Aufbau", Follow, "comment 00:00 <Mese! Aufbau>"},
        // The directives are recognised after the variable is replaced.
        ReadingCase{"NamedLikeADirective",
                    "LOAD=Geburtstage.ini",
                    Follow,
                    "variable 00:00 <01.09.2012=Geburtstage.ini> GEBURTSTAGE.INI",
                    {variable("LOAD", dayNumber(2012, 9, 1), 0)}}),
    caseName<ReadingCase>);

// With Follow, USE= keeps the rest as usePath and reads that rest once more as a line, but only
// once: a second USE= inside it stays a comment. With Ignore the path is still kept, but the line
// reads as an empty comment. LOAD= splits its argument at the comma into a trimmed path and label,
// while the entry keeps the blank before the time suffix.
INSTANTIATE_TEST_SUITE_P(
    Directives, LineReader,
    testing::Values(
        ReadingCase{"Load", "LOAD=Geburtstage.ini", Ignore,
                    "load 00:00 <LOAD=Geburtstage.ini> path=Geburtstage.ini label="},
        ReadingCase{"LoadWithLabel", "load= Geburtstage.ini,Familie &time=10:00", Follow,
                    "load 10:00 <load= Geburtstage.ini,Familie > path=Geburtstage.ini "
                    "label=Familie"},
        ReadingCase{"UseFollowedReadsTheRest", "USE=Neu.ini", Follow,
                    "USE Neu.ini | comment 00:00 <Neu.ini>"},
        ReadingCase{"UseFollowedWithADateBehind", "USE=24.12.2026! Feier&time=20:00", Follow,
                    "USE 24.12.2026! Feier&time=20:00 | dated 20:00 <24.12.2026! Feier> Feier"},
        ReadingCase{"UseFollowedWithALoadBehind", "use=LOAD=Neu.ini", Follow,
                    "USE LOAD=Neu.ini | load 00:00 <LOAD=Neu.ini> path=Neu.ini label="},
        ReadingCase{"UseFollowedIsNotReadTwice", "USE=USE=24.12.2026! Feier", Follow,
                    "USE USE=24.12.2026! Feier | comment 00:00 <USE=24.12.2026! Feier>"},
        ReadingCase{"UseFollowedWithAVariableBehind", "USE=Messe! Aufbau", Follow,
                    "USE Messe! Aufbau | dated 00:00 <12.09.2012! Aufbau> Aufbau"},
        ReadingCase{"UseIgnoredGivesNothing", "USE=24.12.2026! Feier&time=20:00", Ignore,
                    "USE 24.12.2026! Feier&time=20:00 | comment 00:00 <>"},
        ReadingCase{"UseIgnoredInAnyLetterCase", "uSe=Neu.ini", Ignore,
                    "USE Neu.ini | comment 00:00 <>"}),
    caseName<ReadingCase>);

// The next dates of one line against the items of an evaluation of a file that holds the line
// (behind the lines before it) on the same day.

// A Saturday.
const DayNumber Today = dayNumber(2026, 12, 12);
// Twenty years on each side: the evaluation holds the first five dates of every line below, five
// leap days among them.
constexpr int Lookup = 240;
// The number of dates compared for each case, and the number nextDates is asked for.
constexpr int Count = 5;

// The time is given as minutes into the day, so on(2026, 12, 24, 20) is 24 December at minute
// 1200.
DateTime on(int year, int month, int day, int hour = 0, int minute = 0)
{
    return DateTime::fromDay(dayNumber(year, month, day), hour * 60 + minute);
}

using Outcome = NextDates::Outcome;
using Files = std::vector<std::pair<QString, QByteArray>>;

struct SameLineCase {
    const char* name;
    QString line;
    // What nextDates must report. Only Dates compares its own dates; the other outcomes compare
    // the evaluation with elsewhere.
    Outcome outcome;
    QByteArray before = {};  // the lines in front of it, ending in a line break
    // Dates the evaluation makes of the line that the form leaves out: those of another file.
    std::vector<DateTime> elsewhere = {};
    // SetUp writes these into the temporary directory under the given names, for LOAD= and USE= to
    // find.
    Files otherFiles = {};
    DayNumber today = Today;
};

void PrintTo(const SameLineCase& c, std::ostream* os)
{
    *os << c.name;
}

// Readable in a failure: "2026-12-24 1080" is 24 December at 18:00.
std::vector<std::string> readable(const std::vector<DateTime>& dates)
{
    std::vector<std::string> texts;
    for (const DateTime date : dates)
        texts.push_back(
            (date.toQDate().toString(Qt::ISODate) + u' ' + QString::number(date.minuteOfDay()))
                .toStdString());
    return texts;
}

// Each case gets its own QTemporaryDir, which is removed with the fixture. Every evaluation
// overwrites Pindor.ini in it.
class NextDatesAsEvaluated : public testing::TestWithParam<SameLineCase> {
  protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running in a directory that does not
        // exist.
        ASSERT_TRUE(dir_.isValid());
        for (const auto& [name, content] : GetParam().otherFiles)
            testing_support::writeAll(dir_.filePath(name), content);
    }

    // Evaluates content as the main file, with the case's today as both today and the selected
    // date, a lookup of Lookup days and feasts switched off.
    AppointmentLists evaluated(const QByteArray& content)
    {
        testing_support::writeAll(dir_.filePath("Pindor.ini"), content);
        EvaluationInput input;
        input.today = GetParam().today;
        input.selectedDate = input.today;
        input.lookup = Lookup;
        input.holidays.ShowFeasts = false;
        input.programDir = dir_.path() + '/';
        AppointmentLists lists;
        QString terminFile = dir_.filePath("Pindor.ini");
        EvaluationEffects noEffects;
        evaluateMainFile(input, lists, terminFile, noEffects);
        return lists;
    }

  private:
    QTemporaryDir dir_;
};

TEST_P(NextDatesAsEvaluated, AreTheFirstItemsFromTheSameDay)
{
    const SameLineCase& c = GetParam();
    // This evaluation serves only to get the variables that the earlier lines define, which
    // nextDates is then given.
    const AppointmentLists before = evaluated(c.before);
    // The line is appended with a CRLF break, as the lines in before end.
    const AppointmentLists all = evaluated(c.before + c.line.toUtf8() + "\r\n");
    // If the lines before gave items of their own, those items would be counted as dates of the
    // line.
    ASSERT_TRUE(before.ResultList.empty()) << "the lines before define variables only";

    std::vector<DateTime> fromToday;
    bool earlier = false;
    // Items are split by day, not by moment, so "EarlierToday" at 07:30 on Today still counts.
    // Earlier items are only noted, for the Past check.
    for (const TListenItem& item : all.ResultList) {
        if (item.Datum.day() >= c.today)
            fromToday.push_back(item.Datum);
        else
            earlier = true;
    }
    // The comparison is of moments, not items, so two items at one moment count once. A line with
    // fewer than Count dates keeps them all.
    std::sort(fromToday.begin(), fromToday.end());
    fromToday.erase(std::unique(fromToday.begin(), fromToday.end()), fromToday.end());
    fromToday.resize(std::min<std::size_t>(fromToday.size(), Count));

    const NextDates next = nextDates(c.line, before.VariableList, c.today, Count);
    EXPECT_EQ(next.outcome, c.outcome);
    // When nextDates gives no dates, the evaluation must give exactly the case's elsewhere dates
    // from today, which are empty by default.
    EXPECT_EQ(readable(fromToday), readable(c.outcome == Outcome::Dates ? next.dates : c.elsewhere))
        << "the evaluation's first dates from today";
    if (c.outcome == Outcome::Past) {
        EXPECT_TRUE(earlier) << "a line in the past gives items before today";
    }
    if (c.outcome == Outcome::Variable) {
        // A definition adds one variable to the evaluation, and the empty fromToday above shows it
        // adds no item.
        EXPECT_EQ(all.VariableList.list().size(), before.VariableList.list().size() + 1);
    }
}

// Against Today, a yearly line gives dates from its next day on, today included. A once-only line
// in the past gives Past, and its items lie only before today. A once-only line without a year
// gives None, as a comment does, and neither makes an item from today.
INSTANTIATE_TEST_SUITE_P(
    Kinds, NextDatesAsEvaluated,
    testing::Values(SameLineCase{"YearlyWithoutYear", "24.12.XXXX Heiligabend", Outcome::Dates},
                    SameLineCase{"YearlyWithYear", "24.12.1990 Geburtstag", Outcome::Dates},
                    SameLineCase{"YearlyPassedThisYear", "01.12.XXXX Adventskalender",
                                 Outcome::Dates},
                    SameLineCase{"YearlyOnTheLeapDay", "29.02.XXXX Schalttag", Outcome::Dates},
                    SameLineCase{"YearlyOnToday", "12.12.XXXX Heute", Outcome::Dates},
                    SameLineCase{"OnceAhead", "16.03.2027! Zahnarzt", Outcome::Dates},
                    SameLineCase{"OnceToday", "12.12.2026! Heute", Outcome::Dates},
                    SameLineCase{"OnceInThePast", "16.03.2026! Zahnarzt", Outcome::Past},
                    SameLineCase{"OnceWithoutYear", "16.03.XXXX! Zahnarzt", Outcome::None},
                    SameLineCase{"HolidayWithoutYear", "03.10.XXXX# Vereinsfest", Outcome::Dates},
                    SameLineCase{"Project", "01.12.2026+20 Bericht", Outcome::Dates},
                    SameLineCase{"PeriodRunningToday", "10.12.2026$+5 Urlaub", Outcome::Dates},
                    SameLineCase{"Cycle", "07.05.2020*14 Teamrunde", Outcome::Dates},
                    SameLineCase{"Monthly", "01.01.2026%5A5 Monatsabschluss", Outcome::Dates},
                    SameLineCase{"Comment", "; 24.12.XXXX Heiligabend", Outcome::None}),
    caseName<SameLineCase>);

// A time of 25:00 makes a yearly line give None from nextDates, and the evaluation then gives no
// item from today either, since elsewhere is empty.
INSTANTIATE_TEST_SUITE_P(
    TimeSuffixes, NextDatesAsEvaluated,
    testing::Values(
        SameLineCase{"Yearly", "24.12.XXXX Bescherung&time=18:00", Outcome::Dates},
        SameLineCase{"EarlierToday", "12.12.2026! Fr\u00fchst\u00fcck&time=07:30", Outcome::Dates},
        SameLineCase{"OneMinuteDigitAtTheEnd", "24.12.2026! Kurz&time=09:3", Outcome::Dates},
        SameLineCase{"NotANumber", "24.12.2026! Kurz&time=ab:cd", Outcome::Dates},
        SameLineCase{"BeyondTheDay", "24.12.XXXX Bescherung&time=25:00", Outcome::None},
        SameLineCase{"OnACycle", "12.12.2026*3 Gie\u00dfen&time=06:45", Outcome::Dates}),
    caseName<SameLineCase>);

// The definitions sit in before, where they make no items of their own. Reminder has no lines
// before, yet REMINDER still gives dates. TheFirstOfTwoDefinitions checks that both sides take the
// same one of two definitions of one name.
INSTANTIATE_TEST_SUITE_P(
    Variables, NextDatesAsEvaluated,
    testing::Values(SameLineCase{"ProjectFromAVariable", "Ostern+1 Ostermontag", Outcome::Dates,
                                 "28.03.2027=Ostern,0\r\n"},
                    SameLineCase{"ShownWithATime", "Messe! Aufbau&time=08:00", Outcome::Dates,
                                 "10.09.2027=Messe,1\r\n"},
                    SameLineCase{"TheFirstOfTwoDefinitions", "Messe! Aufbau", Outcome::Dates,
                                 "10.09.2027=Messe,0\r\n11.09.2027=Messe,0\r\n"},
                    SameLineCase{"DefinedWithATime", "Messe! Aufbau", Outcome::Dates,
                                 "10.09.2027=Messe,0&time=09:15\r\n"},
                    SameLineCase{"Reminder", "REMINDER+3 Steuererkl\u00e4rung", Outcome::Dates},
                    SameLineCase{"Undefined", "Ostrn+1 Ostermontag", Outcome::None,
                                 "28.03.2027=Ostern,0\r\n"},
                    SameLineCase{"Definition", "12.09.2027=Messe,1", Outcome::Variable}),
    caseName<SameLineCase>);

// The yearly line "07.01.1990 Anna", counted from 12.12.2026, gives 7 January of 2027 up to 2031,
// which are the first Count dates.
const std::vector<DateTime> Birthdays = {on(2027, 1, 7), on(2028, 1, 7), on(2029, 1, 7),
                                         on(2030, 1, 7), on(2031, 1, 7)};
const Files BirthdayFile = {{"Geburtstage.ini", "07.01.1990 Anna\r\n"}};

// nextDates gives None for each directive. These cases therefore compare the evaluation's dates
// with elsewhere: either the birthdays of the included file, or the dated rest of a USE= line
// whose file does not exist.
INSTANTIATE_TEST_SUITE_P(
    Directives, NextDatesAsEvaluated,
    testing::Values(
        // An include gives the dates of another file, which the form does not read.
        SameLineCase{"Load", "LOAD=Geburtstage.ini", Outcome::None, {}, Birthdays, BirthdayFile},
        SameLineCase{"LoadOfAMissingFile", "LOAD=Fehlt.ini", Outcome::None},
        // The evaluation switches to the file; the form switches no file.
        SameLineCase{"Use", "USE=Geburtstage.ini", Outcome::None, {}, Birthdays, BirthdayFile},
        // Where there is no such file the evaluation reads the rest as a line; the form does not.
        SameLineCase{"UseOfAMissingFileWithADate",
                     "USE=24.12.2026! Feier&time=20:00",
                     Outcome::None,
                     {},
                     {on(2026, 12, 24, 20)}},
        SameLineCase{"UseOfAMissingFileWithAVariable",
                     "use=Messe! Aufbau",
                     Outcome::None,
                     "10.09.2027=Messe,0\r\n",
                     {on(2027, 9, 10)}}),
    caseName<SameLineCase>);

}  // namespace

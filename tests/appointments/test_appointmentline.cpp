// Reading one appointment line: date block, marker, the fields of each kind, the text, the time
// suffix, the directives and the variable look-up.
#include "appointments/appointmentline.h"
#include "calendar/dates.h"

#include <gtest/gtest.h>

#include <ostream>

// At global scope, next to QString, gtest finds this overload and prints a failing QString as
// quoted text instead of raw bytes.
void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

using namespace pindor;

namespace {

// The year a date line keeps when its year field is not four digits ("xxxx", "20xx", " 201", or a
// block that ends after the month). A year of "0000" gives DateLine::InvalidYear instead.
constexpr int NoYear = 0;

struct DateLineCase {
    const char* name;
    QString line;
    LineKind kind;
    int day, month, year;
    QString text;
};

// A failing parameter prints as its line alone.
void PrintTo(const DateLineCase& c, std::ostream* os)
{
    *os << c.line.toStdString();
}

class DateBlockAndText : public testing::TestWithParam<DateLineCase> {};

// parseDateLine returns nothing for a comment, so every case here must parse before its fields are
// compared.
TEST_P(DateBlockAndText, SelectsKindAndReadsText)
{
    const DateLineCase& c = GetParam();
    const std::optional<DateLine> entry = parseDateLine(c.line);
    ASSERT_TRUE(entry.has_value());
    EXPECT_EQ(entry->kind, c.kind);
    EXPECT_EQ(entry->day, c.day);
    EXPECT_EQ(entry->month, c.month);
    EXPECT_EQ(entry->year, c.year);
    EXPECT_EQ(entry->text, c.text);
}

// The block is fixed columns: day in 1 to 2, "." in 3, month in 4 to 5, "." in 6, year in 7 to 10,
// marker in 11. A blank may replace a leading zero. Day and month are not checked against the
// calendar, so "31.02" passes. An unknown marker starts the yearly text. "!" and "#" start the
// text after the marker, and the text loses blanks and control characters at both ends.
INSTANTIATE_TEST_SUITE_P(
    LineForms, DateBlockAndText,
    testing::Values(
        DateLineCase{"YearlyWithYear", "07.05.1975 Hochzeitstag", LineKind::Yearly, 7, 5, 1975,
                     "Hochzeitstag"},
        DateLineCase{"YearlyWithoutYear", "24.12.xxxx Geschenke besorgen", LineKind::Yearly, 24, 12,
                     NoYear, "Geschenke besorgen"},
        DateLineCase{"PartlyFilledYearIsNoYear", "24.12.20xx Text", LineKind::Yearly, 24, 12,
                     NoYear, "Text"},
        DateLineCase{"YearWithBlankIsNoYear", "24.12. 201 Text", LineKind::Yearly, 24, 12, NoYear,
                     "Text"},
        DateLineCase{"BlankForLeadingZeroOfDay", " 7.05.2012 Text", LineKind::Yearly, 7, 5, 2012,
                     "Text"},
        DateLineCase{"BlankForLeadingZeroOfMonth", "07. 5.2012 Text", LineKind::Yearly, 7, 5, 2012,
                     "Text"},
        DateLineCase{"UnknownMarkerIsPartOfYearlyText", "07.05.2012X Text", LineKind::Yearly, 7, 5,
                     2012, "X Text"},
        DateLineCase{"RangesAreNotChecked", "31.02.2012 Text", LineKind::Yearly, 31, 2, 2012,
                     "Text"},
        DateLineCase{"BlockOnlyHasNoText", "07.05.2012", LineKind::Yearly, 7, 5, 2012, ""},
        DateLineCase{"ShortBlockHasNoYear", "07.05.", LineKind::Yearly, 7, 5, NoYear, ""},
        DateLineCase{"Once", "16.03.2012! Zahnarzt", LineKind::Once, 16, 3, 2012, "Zahnarzt"},
        DateLineCase{"YearZeroIsKeptAsInvalid", "16.03.0000! Zahnarzt", LineKind::Once, 16, 3,
                     DateLine::InvalidYear, "Zahnarzt"},
        DateLineCase{"HolidayWithYear", "10.10.2012# Firmenjubiläum", LineKind::Holiday, 10, 10,
                     2012, "Firmenjubiläum"},
        DateLineCase{"HolidayWithoutYear", "03.10.xxxx# Vereinsfest", LineKind::Holiday, 3, 10,
                     NoYear, "Vereinsfest"},
        DateLineCase{"PeriodWithoutYear", "07.05.xxxx$+2 Text", LineKind::Period, 7, 5, NoYear,
                     "Text"},
        DateLineCase{"TextIsTrimmedOfBlanksAndControls", "07.05.2012!\t Text mit  Lücke \t\x01",
                     LineKind::Once, 7, 5, 2012, "Text mit  Lücke"},
        DateLineCase{"TextKeepsCommas", "07.05.2012! a, b,c", LineKind::Once, 7, 5, 2012,
                     "a, b,c"}),
    [](const testing::TestParamInfo<DateLineCase>& info) { return info.param.name; });

// "!", "+", "-", "*", "%" and "=" all need a four-digit year. Only "#" and "$" do without one, as
// the cases above show. A blank counts only before a digit, and only ASCII digits count.
TEST(DateLineComments, LinesThatFitNoFormAreComments)
{
    const QString comments[] = {
        "",
        "7.05.2012 Text",  // column 3 is not "."
        "; 16.03.2012! alter Termin",
        "07-05-2012 Text",
        "07.05",
        "ab.05.2012 Text",
        "07.5 .2012 Text",  // a trailing blank is no number
        "7 .05.2012 Text",
        "  .05.2012 Text",
        "07.05.xxxx! Text",  // the kinds below need a year
        "07.05.xxxx+3 Text",
        "07.05.xxxx-3 Text",
        "07.05.xxxx*3 Text",
        "07.05.xxxx%4C2 Text",
        "07.05.xxxx=Name",
        "07.05.20x2! Text",
        "０7.05.2012 Text",  // only ASCII digits count
    };
    for (const QString& line : comments) {
        EXPECT_FALSE(parseDateLine(line).has_value()) << line.toStdString();
    }
}

struct OffsetCase {
    const char* name;
    QString line;
    LineKind kind;
    long long offset;
    bool hasOffset;
    QString text;
};

void PrintTo(const OffsetCase& c, std::ostream* os)
{
    *os << c.line.toStdString();
}

// Each case checks the kind, the signed offset, whether an offset was read, and the text.
class DigitsAfterTheMarker : public testing::TestWithParam<OffsetCase> {};

TEST_P(DigitsAfterTheMarker, ReadOffsetAndSeparator)
{
    const OffsetCase& c = GetParam();
    const std::optional<DateLine> entry = parseDateLine(c.line);
    ASSERT_TRUE(entry.has_value());
    EXPECT_EQ(entry->kind, c.kind);
    EXPECT_EQ(entry->offset, c.offset);
    EXPECT_EQ(entry->hasOffset, c.hasOffset);
    EXPECT_EQ(entry->text, c.text);
}

// Forty nines overflow any integer type; the parse caps them at DateLine::MaxOffset and keeps the
// sign.
const QString FortyDigits = QString(40, u'9');

// For "+" and "-", the one character after the digits is dropped whatever it is, so "+3Text" keeps
// "ext". "$" takes an optional sign and drops a character the same way. "*" starts its text right
// after the digits. A period of zero counts as no offset: offset 0 and hasOffset false, the same
// as when there are no digits.
INSTANTIATE_TEST_SUITE_P(
    Kinds, DigitsAfterTheMarker,
    testing::Values(
        OffsetCase{"ProjectAfter", "07.05.2012+20 Bericht abgeben", LineKind::Project, 20, true,
                   "Bericht abgeben"},
        OffsetCase{"ProjectBefore", "07.05.2012-15 Angebot anfordern", LineKind::Project, -15, true,
                   "Angebot anfordern"},
        OffsetCase{"ProjectSeparatorIsDroppedWhateverItIs", "07.05.2012+3Text", LineKind::Project,
                   3, true, "ext"},
        OffsetCase{"ProjectWithoutDigits", "07.05.2012+ Text", LineKind::Project, 0, false, "Text"},
        OffsetCase{"ProjectOverflowIsCapped", "07.05.2012-" + FortyDigits + " X", LineKind::Project,
                   -DateLine::MaxOffset, true, "X"},
        OffsetCase{"PeriodForward", "05.07.2012$+3 Seminar", LineKind::Period, 3, true, "Seminar"},
        OffsetCase{"PeriodBackward", "05.07.2012$-3 Seminar", LineKind::Period, -3, true,
                   "Seminar"},
        OffsetCase{"PeriodWithoutSign", "05.07.2012$12 Seminar", LineKind::Period, 12, true,
                   "Seminar"},
        OffsetCase{"PeriodOneDigitWithoutSign", "05.07.2012$3 Seminar", LineKind::Period, 3, true,
                   "Seminar"},
        OffsetCase{"PeriodSeparatorIsDropped", "05.07.2012$+3Seminar", LineKind::Period, 3, true,
                   "eminar"},
        OffsetCase{"PeriodOfZero", "05.07.2012$+0 Seminar", LineKind::Period, 0, false, "Seminar"},
        OffsetCase{"PeriodSignWithoutDigits", "05.07.2012$+ Seminar", LineKind::Period, 0, false,
                   "Seminar"},
        OffsetCase{"PeriodOverflowIsCapped", "05.07.2012$1" + FortyDigits + " X", LineKind::Period,
                   DateLine::MaxOffset, true, "X"},
        OffsetCase{"Cycle", "07.05.2012*14 Teamrunde", LineKind::Cycle, 14, true, "Teamrunde"},
        OffsetCase{"CycleTextFollowsTheDigits", "07.05.2012*3Text", LineKind::Cycle, 3, true,
                   "Text"},
        OffsetCase{"CycleWithoutDigits", "07.05.2012*Text", LineKind::Cycle, 0, false, "Text"},
        OffsetCase{"CycleOverflowIsCapped", "07.05.2012*" + FortyDigits, LineKind::Cycle,
                   DateLine::MaxOffset, true, ""}),
    [](const testing::TestParamInfo<OffsetCase>& info) { return info.param.name; });

struct MonthlyCase {
    const char* name;
    QString line;
    int week, interval, weekday;
    bool valid;
    QString text;
};

void PrintTo(const MonthlyCase& c, std::ostream* os)
{
    *os << c.line.toStdString();
}

// The fields are compared only where the case expects a valid entry; the rest only check that it
// stays Monthly but invalid.
class MonthlyFields : public testing::TestWithParam<MonthlyCase> {};

TEST_P(MonthlyFields, ReadWeekIntervalAndWeekday)
{
    const MonthlyCase& c = GetParam();
    const std::optional<DateLine> entry = parseDateLine(c.line);
    ASSERT_TRUE(entry.has_value());
    EXPECT_EQ(entry->kind, LineKind::Monthly);
    EXPECT_EQ(entry->monthlyValid, c.valid);
    if (c.valid) {
        EXPECT_EQ(entry->week, c.week);
        EXPECT_EQ(entry->interval, c.interval);
        EXPECT_EQ(entry->weekday, weekdayFromIsoNumber(c.weekday));
        EXPECT_EQ(entry->text, c.text);
    }
}

// In "%4C2", column 12 is the week (4), column 13 the interval letter (A to L for 1 to 12, so C is
// 3), and column 14 the ISO weekday (2, Tuesday). In the old form "%4", the interval is 1 and the
// weekday is the date's own: 8 May 2012 is a Tuesday, and "31.02.2012" carries over to 2 March
// 2012, a Friday (5). Week "x" is kept as -1.
INSTANTIATE_TEST_SUITE_P(
    Forms, MonthlyFields,
    testing::Values(
        MonthlyCase{"EveryThirdMonth", "08.05.2012%4C2 Beiratssitzung", 4, 3, 2, true,
                    "Beiratssitzung"},
        MonthlyCase{"LastFridayEveryMonth", "01.01.2012%5A5 Monatsabschluss", 5, 1, 5, true,
                    "Monatsabschluss"},
        MonthlyCase{"EveryTwelfthMonthOnSunday", "01.01.2012%1L7 X", 1, 12, 7, true, "X"},
        MonthlyCase{"OddWeekIsKeptForTheRules", "01.01.2012%xA1 X", -1, 1, 1, true, "X"},
        MonthlyCase{"LetterOutOfRange", "07.05.2012%4X2 Text", 0, 0, 0, false, ""},
        MonthlyCase{"LowerCaseLetter", "07.05.2012%4c2 Text", 0, 0, 0, false, ""},
        MonthlyCase{"WeekdayOutOfRange", "07.05.2012%4C8 Text", 0, 0, 0, false, ""},
        MonthlyCase{"NoColumn14", "07.05.2012%4C", 0, 0, 0, false, ""},
        MonthlyCase{"OldFormTakesTheDatesWeekday", "08.05.2012%4 Beiratssitzung", 4, 1, 2, true,
                    "Beiratssitzung"},
        MonthlyCase{"OldFormOnImpossibleDateCarriesOver", "31.02.2012%1 X", 1, 1, 5, true, "X"},
        MonthlyCase{"OldFormWithoutText", "08.05.2012%4 ", 4, 1, 2, true, ""}),
    [](const testing::TestParamInfo<MonthlyCase>& info) { return info.param.name; });

// In May 2012 the Mondays fall on the 7th, 14th, 21st and 28th, so week 5, the last, gives the
// 28th and week 6 gives nothing. In May 2017 the Mondays fall on the 1st, 8th, 15th, 22nd and
// 29th, so weeks 5 and 6 both give the 29th. Weeks 0, 7 and x give no day.
TEST(MonthlyWeek, DigitNamesTheDayInEachMonth)
{
    struct Case {
        const char* line;
        YearMonth month;
        int expectedDay;  // 0: none
    };
    const Case cases[] = {
        {"01.01.2012%1A1 X", {2012, 5}, 7},   // first Monday
        {"01.01.2012%4A1 X", {2012, 5}, 28},  // fourth Monday
        {"01.01.2012%5A1 X", {2012, 5}, 28},  // the last Monday is the fourth
        {"01.01.2012%5A1 X", {2017, 5}, 29},  // the last Monday is a fifth
        {"01.01.2012%6A1 X", {2017, 5}, 29},  // 6: the fifth where the month has one
        {"01.01.2012%6A1 X", {2012, 5}, 0},   // ... and nothing where it has not
        {"01.01.2012%0A1 X", {2017, 5}, 0},  {"01.01.2012%7A1 X", {2017, 5}, 0},
        {"01.01.2012%xA1 X", {2017, 5}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const std::optional<DateLine> entry = parseDateLine(QString::fromUtf8(c.line));
        ASSERT_TRUE(entry.has_value());
        const std::optional<WeekdayInMonth> weekday = entry->weekdayInMonth();
        const std::optional<DayNumber> day = weekday ? dayIn(c.month, *weekday) : std::nullopt;
        if (c.expectedDay == 0)
            EXPECT_FALSE(day.has_value());
        else
            EXPECT_EQ(day, dayNumber(c.month.year, c.month.month, c.expectedDay));
    }
}

// The name is upper-cased, ß stays ß, and a blank before the comma is kept. The display digit
// counts only right after the comma and only as 1 or 2, so ", 1" and ",x" give 0. The comma and
// what follows are dropped either way.
TEST(VariableDefinition, NameInCapitalsAndDisplayDigit)
{
    struct Case {
        QString line;
        QString name;
        int show;
    };
    const Case cases[] = {
        {"12.09.2012=Messe", "MESSE", 0},
        {"12.09.2012=Messe,1", "MESSE", 1},
        {"12.09.2012=Messe, 1", "MESSE", 0},
        {"12.09.2012=Messe,2", "MESSE", 2},
        {"12.09.2012=Messe,x", "MESSE", 0},
        {"12.09.2012=Große Prüfung ,1", "GROßE PRÜFUNG ", 1},
        {"12.09.2012=", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        const std::optional<DateLine> entry = parseDateLine(c.line);
        ASSERT_TRUE(entry.has_value());
        EXPECT_EQ(entry->kind, LineKind::Variable);
        EXPECT_EQ(entry->varName, c.name);
        EXPECT_EQ(entry->varShow, c.show);
    }
}

// The text column is the one after the marker, so the 300 letters are cut to 255. Ten leading
// blanks are counted among the 255 and then trimmed: 255 - 10 = 245 letters remain.
TEST(EntryText, AtMost255CharactersFromTheTextColumn)
{
    QString body;
    for (int i = 0; i < 300; ++i)
        body += QChar(u'a' + i % 26);
    const std::optional<DateLine> entry = parseDateLine("07.05.2012!" + body);
    ASSERT_TRUE(entry.has_value());
    EXPECT_EQ(entry->text, body.left(255));

    // Leading blanks count before they are trimmed.
    const std::optional<DateLine> indented =
        parseDateLine("07.05.2012!" + QString(10, u' ') + body);
    ASSERT_TRUE(indented.has_value());
    EXPECT_EQ(indented->text, body.left(245));

    // The yearly text starts at column 11 already.
    const std::optional<DateLine> yearly = parseDateLine("07.05.2012" + body);
    ASSERT_TRUE(yearly.has_value());
    EXPECT_EQ(yearly->text, body.left(255));
}

// A surrogate pair counts as one character and is never split. In the first case, 1 blank + 250
// letters + 1 smile + "bcd" make 255, and the blank is trimmed. In the last case the smile would
// be the 256th and is dropped whole.
TEST(EntryText, CharactersBeyondTheBasicPlaneCountOnce)
{
    const QString smile = QStringLiteral("\U0001F600");
    struct Case {
        const char* name;
        QString text;      // from the text column on
        QString expected;  // what the entry keeps
    };
    const Case cases[] = {
        {"one in the middle", u' ' + QString(250, u'a') + smile + "bcdefgh",
         QString(250, u'a') + smile + "bcd"},
        {"only such characters", smile.repeated(300), smile.repeated(255)},
        {"the 255th is one", QString(254, u'a') + smile + "b", QString(254, u'a') + smile},
        {"the 256th is one", QString(255, u'a') + smile, QString(255, u'a')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<DateLine> entry = parseDateLine("01.03.2012!" + c.text);
        ASSERT_TRUE(entry.has_value());
        EXPECT_EQ(entry->text, c.expected);
    }
}

// The first "&time=", in lower case, cuts the line, and any later suffix goes with it. Hours come
// from two characters, one separator of any kind is skipped, then two characters of minutes. Where
// a field is no number (a single digit with ":", a trailing blank, nothing at all), both values
// are 0. Where the line ends after one minute digit, that digit alone is read. Out-of-range values
// are kept.
TEST(TimeSuffix, HoursAndMinutesAndCut)
{
    struct Case {
        QString line;
        int hours, minutes;
        QString rest;
    };
    const Case cases[] = {
        {"16.03.2012! Zahnarzt&time=16:00", 16, 0, "16.03.2012! Zahnarzt"},
        {"X&time=09:30", 9, 30, "X"},
        {"X&time=9:30", 0, 0, "X"},
        {"X&time= 9:30", 9, 30, "X"},
        {"X&time=09: 5", 9, 5, "X"},
        {"X&time=09.30 trailing", 9, 30, "X"},
        // Where the line ends, the characters that are there are read.
        {"X&time=09:3", 9, 3, "X"},
        {"X&time=09:3 ", 0, 0, "X"},
        {"X&time=09:", 0, 0, "X"},
        {"X&time=09: ", 0, 0, "X"},
        {"X&time=9", 0, 0, "X"},
        {"X&time=", 0, 0, "X"},
        {"X&time=25:61", 25, 61, "X"},  // impossible times are left to the evaluation
        {"X&time=10:00&time=11:00", 10, 0, "X"},
        {"X&Time=09:30", 0, 0, "X&Time=09:30"},
        {"Hin & her &&time=08:15", 8, 15, "Hin & her &"},
        {"Kein Suffix", 0, 0, "Kein Suffix"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        QStringView line = c.line;
        const TimeSuffix time = cutTimeSuffix(line);
        EXPECT_EQ(time.hours, c.hours);
        EXPECT_EQ(time.minutes, c.minutes);
        EXPECT_EQ(line.toString(), c.rest);
    }
}

// "LOAD=" in any case must open the line. The path runs to the first comma, and the label is
// everything after it. Both are trimmed, CR included, and the label may hold further commas.
// Without a comma the label is empty.
TEST(Directives, LoadPathAndLabel)
{
    struct Case {
        QString line;
        QString path, label;
    };
    const Case cases[] = {
        {"LOAD=Geburtstage.ini,Geburtstag", "Geburtstage.ini", "Geburtstag"},
        {"LOAD=Firma.ini", "Firma.ini", ""},
        {"LOAD=Firma.ini,", "Firma.ini", ""},
        {"load=firma.ini,.", "firma.ini", "."},
        {"LoAd=  Privat.ini,a, b  \r", "Privat.ini", "a, b"},
        {"LOAD=/home/x/Termine.ini,Team ,Nord", "/home/x/Termine.ini", "Team ,Nord"},
        {"LOAD=", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        const std::optional<LoadDirective> load = loadDirective(c.line);
        ASSERT_TRUE(load.has_value());
        EXPECT_EQ(load->path, c.path);
        EXPECT_EQ(load->label, c.label);
    }
    for (const QString line : {"LOAD", " LOAD=x.ini", "LOADx.ini", ";LOAD=x.ini", "USE=x.ini"}) {
        EXPECT_FALSE(loadDirective(line).has_value()) << line.toStdString();
    }
}

// Unlike LOAD, the rest after "USE=" is returned as it stands, blanks included.
TEST(Directives, UsePathIsTheRestUnchanged)
{
    EXPECT_EQ(useDirectivePath(u"USE=Privat.ini"), "Privat.ini");
    EXPECT_EQ(useDirectivePath(u"use= Privat.ini "), " Privat.ini ");
    EXPECT_EQ(useDirectivePath(u"USE="), "");
    for (const QString line : {"USE", "US=x", " USE=x", "LOAD=x"}) {
        EXPECT_FALSE(useDirectivePath(line).has_value()) << line.toStdString();
    }
}

// Each character is mapped on its own, so "ß" stays one character instead of becoming "SS", and
// the result always has the input's length.
TEST(UpperKeepLength, CharacterByCharacter)
{
    EXPECT_EQ(upperKeepLength(u"Prüfung"), "PRÜFUNG");
    EXPECT_EQ(upperKeepLength(u"straße"), "STRAßE");
    EXPECT_EQ(upperKeepLength(u"äöü éñ 1,x"), "ÄÖÜ ÉÑ 1,X");
    // Outside the basic plane: Deseret small letter long i to its capital.
    EXPECT_EQ(upperKeepLength(u"\U00010428a"), QString::fromUtf16(u"\U00010400A"));
    EXPECT_EQ(upperKeepLength(u""), "");
}

// Builds a table entry the way a definition line would: the name upper-cased, and VarLen its
// length in UTF-16 units.
TVariablenListe variable(const QString& name, DateTime date, int show = 0)
{
    TVariablenListe v;
    v.VarName = upperKeepLength(name);
    v.VarDatum = date;
    v.VarLen = std::int32_t(v.VarName.size());
    v.VarShow = show;
    return v;
}

const DateTime Messe = DateTime::fromDay(dayNumber(2012, 9, 12));
const DateTime Anfang = DateTime::fromDay(dayNumber(2012, 9, 10));

// findPrefix returns the first entry, in definition order, whose name starts the text regardless
// of case. MESSE wins over MESSEANFANG because it was defined first. A text shorter than the name
// never matches.
TEST(VariableTable, FirstDefinedPrefixWins)
{
    VariableTable table;
    table.append(variable("Messe", Messe));
    table.append(variable("Messeanfang", Anfang));
    EXPECT_EQ(table.findPrefix(u"Messeanfang! X"), &table.list()[0]);
    EXPECT_EQ(table.findPrefix(u"MESSE-20 X"), &table.list()[0]);
    EXPECT_EQ(table.findPrefix(u"Mess"), nullptr);  // shorter than the name
    EXPECT_EQ(table.findPrefix(u"Xmesse"), nullptr);
    EXPECT_EQ(table.findPrefix(u""), nullptr);
}

// With the order reversed, "messeanfang" finds MESSEANFANG, while "Messeende" still falls to
// MESSE.
TEST(VariableTable, LongerNameDefinedFirstIsFoundFirst)
{
    VariableTable table;
    table.append(variable("Messeanfang", Anfang));
    table.append(variable("Messe", Messe));
    EXPECT_EQ(table.findPrefix(u"messeanfang! X"), &table.list()[0]);
    EXPECT_EQ(table.findPrefix(u"Messe! X"), &table.list()[1]);
    EXPECT_EQ(table.findPrefix(u"Messeende! X"), &table.list()[1]);
}

// Case is compared character by character: mixed "PRüFUNG" matches, but "strasse" does not match
// STRAßE.
TEST(VariableTable, UmlautsAndSharpSInNames)
{
    VariableTable table;
    table.append(variable("Prüfung", Messe));
    table.append(variable("Straße", Anfang));
    table.append(variable("Ärger", Anfang));
    EXPECT_EQ(table.findPrefix(u"prüfung! X"), &table.list()[0]);
    EXPECT_EQ(table.findPrefix(u"PRüFUNG! X"), &table.list()[0]);
    EXPECT_EQ(table.findPrefix(u"strasse! X"), nullptr);
    EXPECT_EQ(table.findPrefix(u"STRAßE! X"), &table.list()[1]);
    EXPECT_EQ(table.findPrefix(u"ärger! X"), &table.list()[2]);
}

// An empty name never matches but still takes a place, so Messe sits at index 1.
TEST(VariableTable, EmptyNameNeverMatchesAndClearForgets)
{
    VariableTable table;
    table.append(variable("", Messe));
    EXPECT_EQ(table.findPrefix(u"! X"), nullptr);
    EXPECT_EQ(table.findPrefix(u""), nullptr);
    table.append(variable("Messe", Messe));
    EXPECT_EQ(table.findPrefix(u"Messe X"), &table.list()[1]);
    table.clear();
    EXPECT_TRUE(table.list().empty());
    EXPECT_EQ(table.findPrefix(u"Messe X"), nullptr);
}

// Empty names and repeats are skipped; each name keeps the place of its first definition.
TEST(VariableTable, DistinctNamesInOrderOfFirstDefinition)
{
    VariableTable table;
    for (const char* name : {"REMINDER", "MESSE", "", "REMINDER", "ANFANG", "MESSE", "REMINDER"})
        table.append(variable(name, Messe));
    EXPECT_EQ(table.distinctNames(), QStringList({"REMINDER", "MESSE", "ANFANG"}));
}

// V1 is defined before V10 and V100 and is a prefix of both, so "v100" finds index 1. "v999" finds
// V9 at index 9, and W, appended after the 1000, sits at index 1000.
TEST(VariableTable, ManyVariablesKeepDefinitionOrder)
{
    VariableTable table;
    for (int i = 0; i < 1000; ++i) {
        table.append(variable(QString("V%1").arg(i), DateTime::fromDay(i)));
    }
    table.append(variable("W", Messe));
    // "V1" is defined before "V10" and "V100", so it wins for all of them.
    EXPECT_EQ(table.findPrefix(u"v100! X"), &table.list()[1]);
    EXPECT_EQ(table.findPrefix(u"v999! X"), &table.list()[9]);
    EXPECT_EQ(table.findPrefix(u"w! X"), &table.list()[1000]);
}

// Only the name's length of the line is replaced by the date as dd.mm.yyyy, with the year padded
// to four digits ("0999"). The variable's time is dropped. A display digit of 1 appends " {NAME}",
// while 2 appends nothing. A line that starts with no variable gives no result.
TEST(VariableReference, NameBecomesTheDate)
{
    VariableTable table;
    table.append(variable("Messe", Messe.addMinutes(9 * 60)));  // its time never carries over
    table.append(variable("Zeigen", Anfang, 1));
    table.append(variable("Altes", DateTime::fromDay(dayNumber(999, 3, 5)), 2));

    EXPECT_EQ(replaceVariableReference(u"Messe-20 Kunden anschreiben", table),
              "12.09.2012-20 Kunden anschreiben");
    EXPECT_EQ(replaceVariableReference(u"messeanfang! X", table), "12.09.2012anfang! X");
    EXPECT_EQ(replaceVariableReference(u"zeigen! Aufbau", table), "10.09.2012! Aufbau {ZEIGEN}");
    EXPECT_EQ(replaceVariableReference(u"Altes! X", table), "05.03.0999! X");
    EXPECT_FALSE(replaceVariableReference(u"07.05.2012! X", table).has_value());

    // The replaced line reads as a date line with a year.
    const std::optional<DateLine> entry =
        parseDateLine(*replaceVariableReference(u"Messe-20 Kunden", table));
    ASSERT_TRUE(entry.has_value());
    EXPECT_EQ(entry->kind, LineKind::Project);
    EXPECT_EQ(entry->year, 2012);
    EXPECT_EQ(entry->offset, -20);
}

}  // namespace

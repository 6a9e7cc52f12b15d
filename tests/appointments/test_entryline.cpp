// Composing the line of the new-appointment form: one line per kind, the variable in place of
// the date, the time suffix, and every refusal with the fields as the add leaves them.
#include "appointments/appointmentline.h"
#include "appointments/entryline.h"
#include "calendar/dates.h"

#include <gtest/gtest.h>

#include <ostream>

// Prints QString values quoted in gtest messages.
void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

using namespace pindor;

namespace {

// A fixed date, so year checks and completion do not depend on the clock.
const DayNumber Today = dayNumber(2025, 3, 7);

// A form of the given kind with text 'Text' and a blank time, so the composed line has no time
// suffix unless withTime sets one.
EntryForm form(int kind, const QString& date = "24.12.2024", const QString& offset = "+0")
{
    EntryForm f;
    f.kind = kind;
    f.date = date;
    f.offset = offset;
    f.text = "Text";
    f.time = "  :  ";
    return f;
}

// Hides the date and names a variable, which the line then carries in the date's place, as in
// 'MESSE-20 Text'.
EntryForm withVariable(EntryForm f, const QString& name)
{
    f.dateVisible = false;
    f.variable = name;
    return f;
}

EntryForm withTime(EntryForm f, const QString& time)
{
    f.time = time;
    return f;
}

EntryForm withText(EntryForm f, const QString& text)
{
    f.text = text;
    return f;
}

// Kind 6 with an empty offset; by the expected lines, week and weekday appear one higher and the
// interval as a letter counted from A, so (3, 2, 1) gives '%4C2'.
EntryForm monthly(int week, int interval, int weekday)
{
    EntryForm f = form(6, "24.12.2024", "");
    f.week = week;
    f.interval = interval;
    f.weekday = weekday;
    return f;
}

// A named form and the exact line it must compose to.
struct LineCase {
    const char* name;
    EntryForm form;
    QString line;
};

void PrintTo(const LineCase& c, std::ostream* os)
{
    *os << c.name;
}

class EntryLine : public testing::TestWithParam<LineCase> {};

TEST_P(EntryLine, IsComposed)
{
    const EntryOutcome outcome = composeEntryLine(GetParam().form, Today);
    // The refusal id is printed on failure, so an unexpected refusal shows which check fired.
    EXPECT_FALSE(outcome.refused()) << outcome.refusal.toString().toStdString();
    EXPECT_EQ(outcome.line, GetParam().line);
}

TEST_P(EntryLine, ReadsBackAsItsKind)
{
    const EntryOutcome outcome = composeEntryLine(GetParam().form, Today);
    if (!GetParam().form.dateVisible)
        return;  // a variable reference is read once the variable is known
    // cutTimeSuffix shortens the view in place, removing the '&time=' part, so parseDateLine sees
    // only date, marker and text; the view points into outcome, which lives to the end of the
    // test.
    QStringView line = outcome.line;
    cutTimeSuffix(line);
    EXPECT_TRUE(parseDateLine(line).has_value()) << outcome.line.toStdString();
}

// Markers by kind: none for 0, '!' for 1, '#' for 2, the offset with a sign added if missing for
// 3, '$' and the offset for 4, '*' and the offset without sign for 5, '%' for 6, and '=' with the
// text right after for 7. A time adds '&time=HH:MM'; text that already holds '&time=' is kept;
// blanks, tabs and control characters around the text are cut.
INSTANTIATE_TEST_SUITE_P(
    Kinds, EntryLine,
    testing::Values(
        LineCase{"Yearly", form(0, "24.12.XXXX"), "24.12.XXXX Text"},
        LineCase{"Once", form(1), "24.12.2024! Text"},
        LineCase{"Holiday", form(2, "24.12.XXXX"), "24.12.XXXX# Text"},
        LineCase{"Project", form(3, "24.12.2024", "+20"), "24.12.2024+20 Text"},
        LineCase{"ProjectGetsItsSign", form(3, "24.12.2024", "5"), "24.12.2024+5 Text"},
        LineCase{"ProjectAsTyped", form(3, "24.12.2024", "-007"), "24.12.2024-007 Text"},
        LineCase{"Period", form(4, "24.12.2024", "-3"), "24.12.2024$-3 Text"},
        LineCase{"PeriodWithoutYear", form(4, "01.01.XXXX", "+2"), "01.01.XXXX$+2 Text"},
        LineCase{"Cycle", form(5, "24.12.2024", "14"), "24.12.2024*14 Text"},
        LineCase{"CycleWithoutSign", form(5, "24.12.2024", "-14"), "24.12.2024*14 Text"},
        LineCase{"Monthly", monthly(3, 2, 1), "24.12.2024%4C2 Text"},
        LineCase{"MonthlyLast", monthly(4, 11, 6), "24.12.2024%5L7 Text"},
        LineCase{"VariableDefinition", withText(form(7), "Messe,1"), "24.12.2024=Messe,1"},
        LineCase{"WithTime", withTime(form(1), "18:00"), "24.12.2024! Text&time=18:00"},
        LineCase{"TimeSuffixInTextUnchanged", withText(form(1), "a&time=x"),
                 "24.12.2024! a&time=x"},
        LineCase{"TextTrimmed", withText(form(0), " \t Text \x01"), "24.12.2024 Text"},
        LineCase{"VariableWithOffset", withVariable(form(3, "  .  .    ", "-20"), "MESSE"),
                 "MESSE-20 Text"},
        LineCase{"VariableOnce", withVariable(form(1), "REMINDER"), "REMINDER! Text"}));

// A form the add must refuse, the expected message id and the field that should take focus;
// Unchanged names no field.
struct RefusalCase {
    const char* name;
    EntryForm form;
    QString refusal;
    EntryFocus focus;
};

void PrintTo(const RefusalCase& c, std::ostream* os)
{
    *os << c.name;
}

class EntryRefusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(EntryRefusal, WritesNothing)
{
    const EntryOutcome outcome = composeEntryLine(GetParam().form, Today);
    EXPECT_EQ(outcome.refusal.toString(), GetParam().refusal);
    EXPECT_EQ(outcome.focus, GetParam().focus);
    // A refused add leaves the line empty.
    EXPECT_TRUE(outcome.line.isEmpty());
}

// A line break in the text is refused, as it would otherwise start a second line such as LOAD=x.
// An empty or blank offset for kinds 3 and 4 leaves focus unchanged, while a wrongly typed one
// sends it to the offset field; 3000000000 is above the 32-bit int range, and a zero cycle, with
// or without sign, gives ErrNoZero.
INSTANTIATE_TEST_SUITE_P(
    Refusals, EntryRefusal,
    testing::Values(
        RefusalCase{"OnlyBlanks", withText(form(0), "   "), "ErrMText", EntryFocus::Text},
        RefusalCase{"LineBreakInText", withText(form(0), "a\r\nLOAD=x"), "ErrMText",
                    EntryFocus::Text},
        RefusalCase{"DateNeverEntered", form(0, "  .  .    "), "ErrDText", EntryFocus::Date},
        RefusalCase{"NoCalendarDate", form(1, "31.02.2024"), "ErrDText", EntryFocus::Date},
        RefusalCase{"NoYearForOnce", form(1, "24.12.XXXX"), "ErrFDatum", EntryFocus::Date},
        RefusalCase{"NoYearForProject", form(3, "24.12.XXXX"), "ErrFDatum", EntryFocus::Date},
        RefusalCase{"NoYearForCycle", form(5, "24.12.XXXX", "7"), "ErrFDatum", EntryFocus::Date},
        RefusalCase{"NoYearForMonthly", form(6, "24.12.XXXX"), "ErrFDatum", EntryFocus::Date},
        RefusalCase{"NoYearForVariable", withText(form(7, "24.12.XXXX"), "Messe"), "ErrFDatum",
                    EntryFocus::Date},
        RefusalCase{"VariableByVariable", withVariable(form(7), "MESSE"), "ErrVar",
                    EntryFocus::Unchanged},
        RefusalCase{"NoOffsetForProject", form(3, "24.12.2024", " "), "ErrOffset",
                    EntryFocus::Unchanged},
        RefusalCase{"NoOffsetForPeriod", form(4, "24.12.2024", ""), "ErrOffset",
                    EntryFocus::Unchanged},
        RefusalCase{"CycleNotANumber", form(5, "24.12.2024", "x7"), "ErrOffset",
                    EntryFocus::Offset},
        RefusalCase{"ProjectNotANumber", form(3, "24.12.2024", "+abc"), "ErrOffset",
                    EntryFocus::Offset},
        RefusalCase{"PeriodNotANumber", form(4, "24.12.2024", "3 Tage"), "ErrOffset",
                    EntryFocus::Offset},
        RefusalCase{"ProjectOnlyASign", withVariable(form(3, "  .  .    ", "-"), "MESSE"),
                    "ErrOffset", EntryFocus::Offset},
        RefusalCase{"CycleTooLarge", form(5, "24.12.2024", "3000000000"), "ErrOffset",
                    EntryFocus::Offset},
        RefusalCase{"CycleZero", form(5, "24.12.2024", "0"), "ErrNoZero", EntryFocus::Offset},
        RefusalCase{"CyclePlusZero", form(5, "24.12.2024", "+0"), "ErrNoZero", EntryFocus::Offset},
        RefusalCase{"CycleMinusZero", form(5, "24.12.2024", "-0"), "ErrNoZero", EntryFocus::Offset},
        RefusalCase{"NoTimeOfDay", withTime(form(1), "25:00"), "ErrZeitangabe", EntryFocus::Time}));

TEST(EntryLineFields, TrimmedAndSignedAsFarAsTheAddGot)
{
    // The cycle fails only on its offset, so the returned form holds the trimmed text and the
    // offset with its sign put in, '+x7'.
    EntryForm f = form(5, "24.12.2024", " x7 ");
    f.text = "  Text  ";
    const EntryOutcome cycle = composeEntryLine(f, Today);
    EXPECT_EQ(cycle.form.text, "Text");
    EXPECT_EQ(cycle.form.offset, "+x7");

    // With blank text the add stops earlier: the offset is already trimmed to 'x7' but has no sign
    // yet.
    f.text = " ";
    const EntryOutcome noText = composeEntryLine(f, Today);
    EXPECT_EQ(noText.form.text, "");
    EXPECT_EQ(noText.form.offset, "x7");  // refused before the sign is put in
}

// What may stand in the offset field of the kinds that have one: a whole number with or without
// its sign. Anything else would be read back as part of the text.
TEST(EntryOffset, OnlyWholeNumbersPass)
{
    // Zero is a valid project or period offset but no cycle; the limits are those of a 32-bit int,
    // so 2147483647 and -2147483648 pass and 2147483648 is refused; commas, dots, inner blanks,
    // doubled or trailing signs and hex are refused too.
    const struct {
        QString typed;
        const char* project;  // refusal for kinds 3 and 4
        const char* cycle;    // refusal for kind 5
    } cases[] = {
        {"20", "", ""},
        {"+20", "", ""},
        {"-20", "", ""},
        {" -20 ", "", ""},
        {"0", "", "ErrNoZero"},
        {"-0", "", "ErrNoZero"},
        {"2147483647", "", ""},
        {"-2147483648", "", ""},
        {"2147483648", "ErrOffset", "ErrOffset"},
        {"", "ErrOffset", "ErrOffset"},
        {"+", "ErrOffset", "ErrOffset"},
        {"+abc", "ErrOffset", "ErrOffset"},
        {"1,5", "ErrOffset", "ErrOffset"},
        {"1.5", "ErrOffset", "ErrOffset"},
        {"+ 5", "ErrOffset", "ErrOffset"},
        {"--5", "ErrOffset", "ErrOffset"},
        {"5-", "ErrOffset", "ErrOffset"},
        {"0x10", "ErrOffset", "ErrOffset"},
        {QString(QChar(0x0663)), "ErrOffset", "ErrOffset"},  // a digit of another script
    };
    for (const auto& c : cases) {
        for (const int kind : {3, 4})
            EXPECT_EQ(offsetRefusal(kind, c.typed).toString(), QString::fromLatin1(c.project))
                << kind << " " << c.typed.toStdString();
        EXPECT_EQ(offsetRefusal(5, c.typed).toString(), QString::fromLatin1(c.cycle))
            << c.typed.toStdString();
        // Kinds without an offset field refuse nothing, whatever it holds.
        for (const int kind : {0, 1, 2, 6, 7})
            EXPECT_TRUE(offsetRefusal(kind, c.typed).isEmpty()) << kind;
    }
}

TEST(EntryLineFields, MonthlyIgnoresTheHiddenOffset)
{
    // All indices 0 give '%1A1'. The offset field, hidden for this kind, is not read: empty or
    // holding a line break, it leaves the line the same.
    EntryForm f = monthly(0, 0, 0);
    f.offset = "";
    EXPECT_EQ(composeEntryLine(f, Today).line, "24.12.2024%1A1 Text");
    f.offset = "a\nb";
    EXPECT_EQ(composeEntryLine(f, Today).line, "24.12.2024%1A1 Text");
}

}  // namespace

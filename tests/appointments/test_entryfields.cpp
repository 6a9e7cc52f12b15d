// The date and time fields of the new-appointment form without a widget: key filters, how a
// masked field reads, and the completion and checks on leaving a field.
#include "appointments/entryfields.h"
#include "calendar/dates.h"

#include <gtest/gtest.h>

#include <ostream>

// Lets gtest print a QString as quoted text in failure messages.
void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

using namespace pindor;

namespace {

// Fixed todays keep completion independent of the clock; the pair decides whether 29.02.XXXX is
// valid.
const DayNumber Today2025 = dayNumber(2025, 3, 7);  // not a leap year
const DayNumber Today2024 = dayNumber(2024, 3, 7);  // a leap year

TEST(EntryFieldKeys, DateKeysBecomeSeparatorOrNoYearOrAreDropped)
{
    // Keys that map to themselves pass; '-', '/' and ',' all become the '.' separator, and '+',
    // '*' and 'x' become the 'X' of a date without year.
    const struct {
        char16_t typed;
        char16_t entered;  // 0: dropped
    } cases[] = {
        {u'7', u'7'}, {u'.', u'.'}, {u'-', u'.'}, {u'/', u'.'},   {u',', u'.'}, {u'+', u'X'},
        {u'*', u'X'}, {u'x', u'X'}, {u'X', u'X'}, {u'\b', u'\b'}, {u'a', 0},    {u'Y', 0},
        {u' ', 0},    {u':', 0},    {u'ä', 0},    {u'٣', 0},  // a digit of another script is no
                                                              // date digit
    };
    for (const auto& c : cases)
        EXPECT_EQ(filterDateKey(QChar(c.typed)), QChar(c.entered)) << char(c.typed);
}

TEST(EntryFieldKeys, TimeKeysBecomeSeparatorOrAreDropped)
{
    // Unlike the date filter, '-' is dropped here, while '.', '/' and ',' become ':'.
    const struct {
        char16_t typed;
        char16_t entered;
    } cases[] = {
        {u'0', u'0'}, {u'9', u'9'},   {u':', u':'}, {u'.', u':'}, {u'/', u':'},
        {u',', u':'}, {u'\b', u'\b'}, {u'-', 0},    {u'x', 0},    {u' ', 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(filterTimeKey(QChar(c.typed)), QChar(c.entered)) << char(c.typed);
}

TEST(EntryFieldMask, EmptyPositionsReadAsBlanksInPlace)
{
    // Each mask character turns into a blank at the same place, so typed digits keep the positions
    // they were entered at.
    EXPECT_EQ(maskedFieldText(u"1_.1_.____", u'_'), "1 .1 .    ");
    EXPECT_EQ(maskedFieldText(u"_1.__.____", u'_'), " 1.  .    ");
    EXPECT_EQ(maskedFieldText(u"__.__.____", u'_'), EmptyDateField.toString());
    EXPECT_EQ(maskedFieldText(u"_9:30", u'_'), " 9:30");
}

// One date field as the user left it, whether the kind needs a year, and the expected completed
// text and refusal id, empty when accepted.
struct DateExitCase {
    const char* name;
    QString field;
    bool needsYear;
    DayNumber today;
    QString completed;
    QString refusal;
};

void PrintTo(const DateExitCase& c, std::ostream* os)
{
    *os << c.name;
}

class DateExit : public testing::TestWithParam<DateExitCase> {};

TEST_P(DateExit, CompletesAndChecks)
{
    const DateExitCase& c = GetParam();
    // The completed text comes back even with a refusal, so the field shows what was checked.
    const FieldCompletion result = completeDate(c.field, c.needsYear, c.today);
    EXPECT_EQ(result.text, c.completed);
    EXPECT_EQ(result.refusal.toString(), c.refusal);
}

// An empty field becomes today; a lone digit before a separator gets a leading zero, as '1 .'
// becomes '01'; a year that is not four digits becomes XXXX; a blank day becomes 00 and is
// refused; a missing year is refused with ErrFDatum only where one is needed; 29.02.XXXX is
// checked against today's year, valid in 2024 and refused in 2025.
INSTANTIATE_TEST_SUITE_P(
    Cases, DateExit,
    testing::Values(
        DateExitCase{"NothingEnteredIsToday", "  .  .    ", true, Today2025, "07.03.2025", ""},
        DateExitCase{"SingleDigitsBeforeSeparatorsYearBecomesNoYear", "1 .1 .    ", false,
                     Today2025, "01.01.XXXX", ""},
        DateExitCase{"SingleDigitDayFullMonth", "9 .12.2024", true, Today2025, "09.12.2024", ""},
        DateExitCase{"BlankDayIsDayZero", "  .05.2024", false, Today2025, "00.05.2024", "ErrDText"},
        DateExitCase{"LeadingBlanks", " 1. 5.2024", true, Today2025, "01.05.2024", ""},
        DateExitCase{"PartlyTypedYear", "24.12.20  ", false, Today2025, "24.12.XXXX", ""},
        DateExitCase{"YearWithLeadingBlanks", "24.12.  24", false, Today2025, "24.12.XXXX", ""},
        DateExitCase{"NoYearWhereOneIsNeeded", "24.12.20  ", true, Today2025, "24.12.XXXX",
                     "ErrFDatum"},
        DateExitCase{"NoYearKeptWhereOneIsNeeded", "24.12.XXXX", true, Today2025, "24.12.XXXX",
                     "ErrFDatum"},
        DateExitCase{"LeapDayWithoutYearInALeapYear", "29.02.XXXX", false, Today2024, "29.02.XXXX",
                     ""},
        DateExitCase{"LeapDayWithoutYearInAnotherYear", "29.02.XXXX", false, Today2025,
                     "29.02.XXXX", "ErrDText"},
        DateExitCase{"ThirtyFirstOfApril", "31.04.2024", false, Today2025, "31.04.2024",
                     "ErrDText"},
        DateExitCase{"DayZero", "00.05.2024", false, Today2025, "00.05.2024", "ErrDText"},
        DateExitCase{"MonthThirteen", "12.13.2024", false, Today2025, "12.13.2024", "ErrDText"},
        DateExitCase{"YearZero", "01.01.0000", false, Today2025, "01.01.0000", "ErrDText"},
        DateExitCase{"ThirtyFirstOfFebruary", "31.02.2024", true, Today2025, "31.02.2024",
                     "ErrDText"},
        DateExitCase{"FullDate", "24.12.2024", true, Today2025, "24.12.2024", ""}));

TEST(TimeExit, CompletesAndChecks)
{
    // An untouched field stays blank and passes; a lone hour digit takes a leading zero from
    // either side, a lone minute digit a trailing one, and blank hours become 00 once minutes are
    // typed; 24 hours and 60 minutes are refused.
    const struct {
        QString field;
        QString completed;
        QString refusal;
    } cases[] = {
        {"  :  ", "  :  ", ""},
        {" 9:30", "09:30", ""},
        {"9 :30", "09:30", ""},
        {"9 :3 ", "09:30", ""},  // the minutes are not followed by a separator: "3 " is 30
        {"2 :  ", "02:00", ""},
        {"23:59", "23:59", ""},
        {"24:00", "24:00", "ErrZeitangabe"},
        {"12:60", "12:60", "ErrZeitangabe"},
        {"  :5 ", "00:50", ""},
    };
    for (const auto& c : cases) {
        const FieldCompletion result = completeTime(c.field);
        EXPECT_EQ(result.text, c.completed) << c.field.toStdString();
        EXPECT_EQ(result.refusal.toString(), c.refusal) << c.field.toStdString();
    }
}

// dateRefusal checks the text as the line will hold it, without completing: ' 1.05.2024' passes,
// but '1 .1 .    ', other separators and a two-digit year are refused.
TEST(WriterChecks, DateAsTheLineTakesIt)
{
    const struct {
        QString date;
        bool needsYear;
        QString refusal;
    } cases[] = {
        {"24.12.2024", true, ""},
        {"24.12.XXXX", false, ""},
        {"24.12.XXXX", true, "ErrFDatum"},
        {" 1.05.2024", true, ""},  // a blank for the leading zero, as the file format reads it
        {"31.02.2024", false, "ErrDText"},
        {"29.02.XXXX", false, "ErrDText"},  // checked in the current year, 2025
        {"1 .1 .    ", false, "ErrDText"},
        {"24-12-2024", false, "ErrDText"},
        {"24.12.20", false, "ErrDText"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(dateRefusal(c.date, c.needsYear, Today2025).toString(), c.refusal)
            << c.date.toStdString();
    }
}

// Stricter than completeTime: ' 9:30' is refused here though completion would turn it into 09:30,
// while the blank field passes as no time.
TEST(WriterChecks, TimeAsTheLineTakesIt)
{
    EXPECT_TRUE(timeRefusal(u"  :  ").isEmpty());
    EXPECT_TRUE(timeRefusal(u"00:00").isEmpty());
    EXPECT_EQ(timeRefusal(u"25:00"), u"ErrZeitangabe");
    EXPECT_EQ(timeRefusal(u" 9:30"), u"ErrZeitangabe");
    EXPECT_EQ(timeRefusal(u"09.30"), u"ErrZeitangabe");
}

}  // namespace

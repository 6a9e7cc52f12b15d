// Weekdays as values: the weekday of a day, the ISO numbers of the appointment files, and
// "the n-th or last weekday" of a month with its day in a given month.
//   weekdayOf(dayNumber(2021, 1, 1)) == Friday
//   dayIn(YearMonth{2012, 5}, *weekdayInMonthAt(5, Monday)) == 28 May 2012
#include "calendar/weekday.h"

#include <gtest/gtest.h>

using namespace pindor;
using namespace std::chrono;

TEST(Weekday, OfDayNumbers)
{
    EXPECT_EQ(weekdayOf(0), Saturday);  // 30 December 1899
    EXPECT_EQ(weekdayOf(dayNumber(2021, 1, 1)), Friday);
    EXPECT_EQ(weekdayOf(dayNumber(2024, 3, 31)), Sunday);
    EXPECT_EQ(weekdayOf(dayNumber(1, 1, 1)), Monday);  // a Monday in the proleptic calendar
    EXPECT_EQ(weekdayOf(dayNumber(9999, 12, 31)), Friday);
}

TEST(Weekday, IsoNumbersOfTheAppointmentFiles)
{
    EXPECT_EQ(weekdayFromIsoNumber(1), Monday);
    EXPECT_EQ(weekdayFromIsoNumber(5), Friday);
    EXPECT_EQ(weekdayFromIsoNumber(7), Sunday);
    EXPECT_FALSE(weekdayFromIsoNumber(0).has_value());
    EXPECT_FALSE(weekdayFromIsoNumber(8).has_value());
    EXPECT_EQ(weekdayOf(dayNumber(2021, 1, 1)).iso_encoding(), 5u);
}

namespace {

struct InMonthCase {
    int year, month, position;
    weekday wanted;
    int expectedDay;
};

}  // namespace

TEST(Weekday, NthOrLastWeekdayOfAMonth)
{
    const InMonthCase cases[] = {
        {2012, 5, 4, Tuesday, 22},  // 4th Tuesday
        {2012, 5, 5, Monday, 28},   // May 2012 has four Mondays: the last is the fourth
        {2017, 5, 5, Monday, 29},   // a fifth Monday is the last
        {2024, 10, 5, Sunday, 27}, {2023, 10, 5, Sunday, 29},
        {2012, 11, 1, Tuesday, 6}, {2016, 11, 1, Tuesday, 1},
    };
    for (const InMonthCase& c : cases) {
        const auto rule = weekdayInMonthAt(c.position, c.wanted);
        ASSERT_TRUE(rule.has_value()) << c.position;
        const auto day = dayIn(YearMonth{c.year, c.month}, *rule);
        ASSERT_TRUE(day.has_value()) << c.year << "-" << c.month;
        EXPECT_EQ(toYmd(*day), (YearMonthDay{c.year, c.month, c.expectedDay}))
            << c.year << "-" << c.month << " position " << c.position;
    }
}

TEST(Weekday, PositionsOutsideOneToFiveNameNoDay)
{
    EXPECT_FALSE(weekdayInMonthAt(0, Monday).has_value());
    EXPECT_FALSE(weekdayInMonthAt(6, Monday).has_value());
    EXPECT_FALSE(weekdayInMonthAt(-1, Monday).has_value());
}

TEST(Weekday, AFifthWeekdayOnlyInMonthsThatHaveOne)
{
    EXPECT_FALSE(dayIn(YearMonth{2012, 5}, Monday[5]).has_value());
    EXPECT_EQ(dayIn(YearMonth{2017, 5}, Monday[5]), dayNumber(2017, 5, 29));
    EXPECT_EQ(dayIn(YearMonth{2024, 2}, Thursday[5]), dayNumber(2024, 2, 29));
    EXPECT_FALSE(dayIn(YearMonth{2023, 2}, Wednesday[5]).has_value());
    EXPECT_EQ(dayIn(YearMonth{2023, 2}, Tuesday[last]), dayNumber(2023, 2, 28));
}

// MonthLayout: where the days of a month sit in the calendar grid, the captions of its cells,
// the week numbers of its rows, and the target of a month step.
#include "calendar/dates.h"
#include "calendar/monthlayout.h"

#include <gtest/gtest.h>

using namespace pindor;
using namespace std::chrono;

namespace {

struct OffsetCase {
    int year, month;
    weekday startOfWeek;
    int offset;
    int firstCol;  // the column of the 1st in row 1
};

}  // namespace

TEST(MonthLayout, FirstOfTheMonthAlwaysInTheFirstWeekRow)
{
    const OffsetCase cases[] = {
        {2024, 4, Monday, 1, 1},     // Monday, weeks from Monday
        {2024, 10, Monday, 0, 2},    // Tuesday
        {2024, 5, Monday, -1, 3},    // Wednesday
        {2024, 8, Monday, -2, 4},    // Thursday
        {2024, 3, Monday, -3, 5},    // Friday
        {2024, 6, Monday, -4, 6},    // Saturday
        {2024, 9, Monday, -5, 7},    // Sunday: the day before the start of the week
        {2024, 9, Sunday, 1, 1},     // Sunday, weeks from Sunday
        {2024, 6, Sunday, -5, 7},    // Saturday, weeks from Sunday
        {2024, 4, Sunday, 0, 2},     // Monday, weeks from Sunday
        {2024, 3, Saturday, -5, 7},  // Friday, weeks from Saturday
        {2024, 3, Friday, 1, 1},     // Friday, weeks from Friday
    };
    for (const OffsetCase& c : cases) {
        const MonthLayout layout(c.year, c.month, c.startOfWeek);
        EXPECT_EQ(layout.monthOffset(), c.offset)
            << c.year << "-" << c.month << " start " << c.startOfWeek.c_encoding();
        EXPECT_EQ(layout.columnOf(1), c.firstCol) << c.year << "-" << c.month;
        EXPECT_EQ(layout.rowOf(1), 1) << c.year << "-" << c.month;
        EXPECT_EQ(layout.cellCaption(c.firstCol, 1), "1");
        EXPECT_TRUE(
            layout.holdsDay(layout.columnOf(layout.monthDays()), layout.rowOf(layout.monthDays())));
        EXPECT_LE(layout.rowOf(layout.monthDays()), 6);
    }
}

namespace {

struct HeadingCase {
    weekday startOfWeek;
    int col;
    const char* caption;
};

}  // namespace

TEST(MonthLayout, HeadingsFollowTheStartOfTheWeek)
{
    const HeadingCase cases[] = {
        {Monday, 0, "KW"},   {Monday, 1, "Mo"},   {Monday, 3, "Mi"}, {Monday, 7, "So"},
        {Sunday, 0, "KW"},   {Sunday, 1, "So"},   {Sunday, 2, "Mo"}, {Sunday, 7, "Sa"},
        {Saturday, 1, "Sa"}, {Saturday, 7, "Fr"},
    };
    for (const HeadingCase& c : cases) {
        EXPECT_EQ(MonthLayout(2024, 3, c.startOfWeek).cellCaption(c.col, 0), c.caption)
            << "start " << c.startOfWeek.c_encoding() << " column " << c.col;
    }
}

TEST(MonthLayout, DayCaptionsLeaveCellsOutsideTheMonthBlank)
{
    // December 2024 starts on a Sunday and needs all six rows with weeks from Monday.
    const MonthLayout layout(2024, 12, Monday);
    EXPECT_EQ(layout.cellCaption(6, 1), "");
    EXPECT_EQ(layout.cellCaption(7, 1), "1");
    EXPECT_EQ(layout.cellCaption(1, 2), "2");
    EXPECT_EQ(layout.cellCaption(1, 6), "30");
    EXPECT_EQ(layout.cellCaption(2, 6), "31");
    EXPECT_EQ(layout.cellCaption(3, 6), "");
    EXPECT_EQ(layout.cellCaption(7, 6), "");
    // Outside the grid.
    EXPECT_EQ(layout.cellCaption(8, 1), "");
    EXPECT_EQ(layout.cellCaption(1, 7), "");
    EXPECT_EQ(layout.cellCaption(-1, 0), "");
}

TEST(MonthLayout, WeekNumbersOfTheRows)
{
    // 1 January 2021 is a Friday of week 53 of 2020.
    const MonthLayout january2021(2021, 1, Monday);
    EXPECT_EQ(january2021.cellCaption(0, 1), "53");
    EXPECT_EQ(january2021.cellCaption(0, 2), "1");

    // Monday 29 December 2014 starts week 1 of 2015; the sixth row holds no day.
    const MonthLayout december2014(2014, 12, Monday);
    EXPECT_EQ(december2014.rowOf(29), 5);
    EXPECT_EQ(december2014.cellCaption(0, 5), "1");
    EXPECT_EQ(december2014.cellCaption(0, 6), "");
    EXPECT_EQ(december2014.weekNumberOfRow(6), 0);

    // With weeks from Sunday the row takes the week of its first day of the month, which is a
    // Sunday and so still belongs to the ISO week before.
    const MonthLayout fromSunday(2021, 1, Sunday);
    EXPECT_EQ(fromSunday.cellCaption(1, 2), "3");
    EXPECT_EQ(fromSunday.cellCaption(0, 2), "53");
    EXPECT_EQ(fromSunday.cellCaption(0, 3), "1");

    // The last row of December 2024 holds 30 and 31 December: week 1 of 2025.
    EXPECT_EQ(MonthLayout(2024, 12, Monday).cellCaption(0, 6), "1");
}

TEST(MonthLayout, MonthLengths)
{
    EXPECT_EQ(MonthLayout(2000, 2, Monday).monthDays(), 29);
    EXPECT_EQ(MonthLayout(2024, 2, Monday).monthDays(), 29);
    EXPECT_EQ(MonthLayout(1900, 2, Monday).monthDays(), 28);
    const MonthLayout february2023(2023, 2, Monday);
    EXPECT_EQ(february2023.monthDays(), 28);
    EXPECT_EQ(february2023.cellCaption(february2023.columnOf(29), february2023.rowOf(29)), "");
}

namespace {

struct StepCase {
    YearMonthDay from;
    int months;
    YearMonthDay to;
};

}  // namespace

TEST(MonthLayout, StepMonthKeepsTheDayOrTakesTheLastOne)
{
    const StepCase cases[] = {
        {{2024, 1, 31}, 1, {2024, 2, 29}},  {{2023, 1, 31}, 1, {2023, 2, 28}},
        {{2023, 3, 31}, -1, {2023, 2, 28}}, {{2024, 3, 31}, -1, {2024, 2, 29}},
        {{2023, 12, 31}, 1, {2024, 1, 31}}, {{2024, 1, 15}, -1, {2023, 12, 15}},
        {{2024, 5, 31}, 3, {2024, 8, 31}},  {{2024, 5, 31}, -3, {2024, 2, 29}},
        {{2024, 6, 10}, 0, {2024, 6, 10}},
    };
    for (const StepCase& c : cases) {
        const auto target =
            stepMonthTarget(dayNumber(c.from.year, c.from.month, c.from.day), c.months);
        ASSERT_TRUE(target.has_value());
        EXPECT_EQ(toYmd(*target), c.to)
            << c.from.year << "-" << c.from.month << "-" << c.from.day << " " << c.months;
    }
    EXPECT_FALSE(stepMonthTarget(dayNumber(1, 1, 31), -1).has_value());
    EXPECT_FALSE(stepMonthTarget(dayNumber(9999, 12, 1), 1).has_value());
}

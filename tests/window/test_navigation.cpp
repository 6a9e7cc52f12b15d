// The rules behind the month navigation: tick distances, the year menu, the year choice.
#include "window/navigation.h"

#include <gtest/gtest.h>

using namespace pindor;

TEST(Navigation, TickFrequencyGrowsWithTheRange)
{
    // The pairs 24/25 and 48/49 pin the ranges where the tick step changes.
    const std::pair<int, int> cases[] = {{6, 1},  {24, 1}, {25, 2}, {30, 2},
                                         {48, 2}, {49, 4}, {60, 5}, {999999, 83333}};
    for (const auto& [lookup, frequency] : cases)
        EXPECT_EQ(lookupTickFrequency(lookup), frequency) << lookup;
}

TEST(Navigation, YearMenuIsCentredAndAtMostTwentyOneYears)
{
    // A range of 6 gives only the current year; a range of 24 gives five years centred on 2026,
    // from 2024 at offset -2 to 2028. The largest range is capped at 21.
    EXPECT_EQ(yearChoices(6, 2026).size(), 1u);
    const auto five = yearChoices(24, 2026);
    ASSERT_EQ(five.size(), 5u);
    EXPECT_EQ(five.front().year, 2024);
    EXPECT_EQ(five.front().offset, -2);
    EXPECT_EQ(five.back().year, 2028);
    EXPECT_EQ(yearChoices(999999, 2026).size(), 21u);
}

TEST(Navigation, ChoosingAYearKeepsTheMonths)
{
    EXPECT_EQ(positionForYear(1, -5), 7);
    EXPECT_EQ(positionForYear(-1, 3), -9);
    EXPECT_EQ(positionForYear(0, 14), 2);
}

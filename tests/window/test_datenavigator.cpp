// The shown date and the month offset: every way of moving them, what each announces, and where
// the range and the calendar's years stop them.
#include "calendar/dates.h"
#include "support/casenames.h"
#include "support/manualclock.h"
#include "window/datenavigator.h"

#include <gtest/gtest.h>
#include <functional>
#include <vector>

using namespace pindor;

namespace {

// Plain year, month and day, so the table reads as dates; number() turns them into the DayNumber
// that the navigator reports and announces.
struct Ymd {
    int year, month, day;
    DayNumber number() const { return dayNumber(year, month, day); }
};

// One scenario, run in this order: the clock stands at today, setLookup(lookup) is called, then
// prepare, then act. Only what act causes is recorded, so datesAnnounced and offsetsAnnounced list
// the signal values exactly and in order, and an empty list means that signal must not fire at
// all.
struct Case {
    const char* what;
    Ymd today;
    int lookup;
    std::function<void(DateNavigator&)> prepare;  // before the recording starts
    std::function<bool(DateNavigator&)> act;      // false where a step refused to move
    bool moved;
    Ymd date;
    int offset;
    std::vector<Ymd> datesAnnounced;
    std::vector<int> offsetsAnnounced;
};

// Prepare step for the cases that start from today with offset 0.
const auto nothing = [](DateNavigator&) {};

// The expectations follow from the offset being counted from today and clamped to plus or minus
// lookup. For example, with today 10 May 2012 and lookup 6, the reachable months run from November
// 2011 (-6) to November 2012 (+6).
const Case cases[] = {
    {"a month forward goes to its 1st",
     {2012, 5, 10},
     6,
     nothing,
     [](DateNavigator& n) { return n.stepMonth(1); },
     true,
     {2012, 6, 1},
     1,
     {{2012, 6, 1}},
     {1}},
    {"a month back goes to its 1st",
     {2012, 5, 10},
     6,
     nothing,
     [](DateNavigator& n) { return n.stepMonth(-1); },
     true,
     {2012, 4, 1},
     -1,
     {{2012, 4, 1}},
     {-1}},
    {"a step beyond the range moves nothing",
     {2012, 5, 10},
     6,
     [](DateNavigator& n) { n.setMonthOffset(6); },
     [](DateNavigator& n) { return n.stepMonth(1); },
     false,
     {2012, 11, 1},
     6,
     {},
     {}},
    {"a step before the range moves nothing",
     {2012, 5, 10},
     6,
     [](DateNavigator& n) { n.setMonthOffset(-6); },
     [](DateNavigator& n) { return n.stepMonth(-1); },
     false,
     {2011, 11, 1},
     -6,
     {},
     {}},
    {"no range before the settings: no step",
     {2012, 5, 10},
     0,
     nothing,
     [](DateNavigator& n) { return n.stepMonth(1); },
     false,
     {2012, 5, 10},
     0,
     {},
     {}},
    {"the 31st into a shorter month still reaches its 1st",
     {2012, 3, 31},
     6,
     nothing,
     [](DateNavigator& n) { return n.stepMonth(-1); },
     true,
     {2012, 2, 1},
     -1,
     {{2012, 2, 1}},
     {-1}},
    {"an offset from today, not from the date shown",
     {2012, 5, 10},
     6,
     [](DateNavigator& n) { n.setDate(dayNumber(2012, 8, 20)); },
     [](DateNavigator& n) { return n.stepMonth(1); },
     true,
     {2012, 6, 1},
     1,
     {{2012, 6, 1}},
     {1}},
    {"the track bar beyond the range stops at its end",
     {2012, 5, 10},
     6,
     nothing,
     [](DateNavigator& n) {
         // With lookup 6, the asked-for 9 is clamped to 6: May plus six months is November 2012,
         // shown on its 1st. The lambda returns true itself, so moved does not come from the
         // navigator here.
         n.setMonthOffset(9);
         return true;
     },
     true,
     {2012, 11, 1},
     6,
     {{2012, 11, 1}},
     {6}},
    {"the track bar where it is: nothing is announced",
     {2012, 5, 10},
     6,
     nothing,
     [](DateNavigator& n) {
         // The offset is already 0, so no signal fires and the date keeps the 10th instead of
         // going to the 1st.
         n.setMonthOffset(0);
         return true;
     },
     true,
     {2012, 5, 10},
     0,
     {},
     {}},
    {"past the calendar's last year stays in its last month",
     {9999, 12, 15},
     6,
     nothing,
     [](DateNavigator& n) { return n.stepMonth(1); },
     true,
     {9999, 12, 1},
     1,
     {{9999, 12, 1}},
     {1}},
    {"the month menu moves by the months between",
     {2012, 5, 10},
     6,
     nothing,
     [](DateNavigator& n) {
         // From May, choosing July is 7 - 5 = 2 months ahead, so the offset becomes 2 and the date
         // becomes 1 July.
         n.chooseMonth(7);
         return true;
     },
     true,
     {2012, 7, 1},
     2,
     {{2012, 7, 1}},
     {2}},
    {"the month menu's shown month moves nothing",
     {2012, 5, 10},
     6,
     nothing,
     [](DateNavigator& n) {
         // Choosing the month already shown is a difference of 0, so nothing changes and the 10th
         // stays.
         n.chooseMonth(5);
         return true;
     },
     true,
     {2012, 5, 10},
     0,
     {},
     {}},
    {"the month menu beyond the range stops at its end",
     {2012, 5, 10},
     6,
     nothing,
     [](DateNavigator& n) {
         // December is 12 - 5 = 7 months ahead, beyond lookup 6, so it clamps to 6, which is
         // November.
         n.chooseMonth(12);
         return true;
     },
     true,
     {2012, 11, 1},
     6,
     {{2012, 11, 1}},
     {6}},
    // A day picked in August leaves the offset at 0: September is one month from there.
    {"the month menu counts from the month shown",
     {2012, 5, 10},
     6,
     [](DateNavigator& n) { n.setDate(dayNumber(2012, 8, 20)); },
     [](DateNavigator& n) {
         // prepare showed 20 August with offset 0, so September is 9 - 8 = 1 month on. That gives
         // offset 0 + 1 = 1, counted from today, and the date lands on 1 June, not in September.
         n.chooseMonth(9);
         return true;
     },
     true,
     {2012, 6, 1},
     1,
     {{2012, 6, 1}},
     {1}},
    {"the year menu keeps the months",
     {2012, 5, 10},
     24,
     [](DateNavigator& n) { n.setMonthOffset(-5); },
     [](DateNavigator& n) {
         // prepare's offset -5 shows December 2011. After this call the offset is 7, December
         // 2012: twelve months on, same month. Lookup 24 is wide enough not to clamp it.
         n.chooseYear(1);
         return true;
     },
     true,
     {2012, 12, 1},
     7,
     {{2012, 12, 1}},
     {7}},
    {"a narrower range moves the offset to its end",
     {2012, 5, 10},
     6,
     [](DateNavigator& n) { n.setMonthOffset(5); },
     [](DateNavigator& n) {
         // Offset 5 (October) lies outside the new range of 3, so it is pulled in to 3, which is 1
         // August, and both signals fire.
         n.setLookup(3);
         return true;
     },
     true,
     {2012, 8, 1},
     3,
     {{2012, 8, 1}},
     {3}},
    {"a wider range moves nothing",
     {2012, 5, 10},
     6,
     [](DateNavigator& n) { n.setMonthOffset(5); },
     [](DateNavigator& n) {
         // Offset 5 still fits within 12, so neither signal fires and October 1st stays.
         n.setLookup(12);
         return true;
     },
     true,
     {2012, 10, 1},
     5,
     {},
     {}},
    {"back to today from another month",
     {2012, 5, 10},
     6,
     [](DateNavigator& n) { n.setMonthOffset(3); },
     [](DateNavigator& n) {
         // From offset 3 both values change back, to the 10th and to 0, and each signal fires
         // once.
         n.returnToToday();
         return true;
     },
     true,
     {2012, 5, 10},
     0,
     {{2012, 5, 10}},
     {0}},
    // The views are made again: the tree's state goes as it went when the date was written.
    {"back to today at today shows it again",
     {2012, 5, 10},
     6,
     nothing,
     [](DateNavigator& n) {
         // dateChanged fires even though the date is unchanged; monthOffsetChanged does not,
         // because the offset is already 0.
         n.returnToToday();
         return true;
     },
     true,
     {2012, 5, 10},
     0,
     {{2012, 5, 10}},
     {}},
    {"a day picked keeps the offset",
     {2012, 5, 10},
     6,
     [](DateNavigator& n) { n.setMonthOffset(2); },
     [](DateNavigator& n) {
         // Choosing a day leaves the offset at 2, so only dateChanged fires.
         n.setDate(dayNumber(2012, 7, 14));
         return true;
     },
     true,
     {2012, 7, 14},
     2,
     {{2012, 7, 14}},
     {}},
    {"the same day written again is announced again",
     {2012, 5, 10},
     6,
     nothing,
     [](DateNavigator& n) {
         // Writing the same day announces it again: dateChanged is not held back when the value is
         // equal.
         n.setDate(dayNumber(2012, 5, 10));
         return true;
     },
     true,
     {2012, 5, 10},
     0,
     {{2012, 5, 10}},
     {}},
    {"a day past the calendar's years is its last",
     {2012, 5, 10},
     6,
     nothing,
     [](DateNavigator& n) {
         // A day past MaxDay is clamped to the calendar's last day, 31 December 9999.
         n.setDate(MaxDay + 40);
         return true;
     },
     true,
     {9999, 12, 31},
     0,
     {{9999, 12, 31}},
     {}},
};

// Runs MovesAndAnnounces once for each entry of cases.
class DateNavigatorTest : public testing::TestWithParam<Case> {};

TEST_P(DateNavigatorTest, MovesAndAnnounces)
{
    const Case& c = GetParam();
    // The manual clock does not move, so every offset in a case counts from that case's today.
    ManualClock clock(DateTime::fromDay(c.today.number(), 12 * 60));
    DateNavigator navigator(clock);
    // A fresh navigator shows today with offset 0 before any range is set. The "no range" case
    // relies on this state after setLookup(0).
    EXPECT_EQ(navigator.date(), c.today.number());
    EXPECT_EQ(navigator.monthOffset(), 0);
    // The range is set before prepare, so prepare's setMonthOffset values are already clamped by
    // it.
    navigator.setLookup(c.lookup);
    // prepare runs before the connections below, so any signals it causes are not recorded.
    c.prepare(navigator);

    std::vector<DayNumber> dates;
    std::vector<int> offsets;
    QObject::connect(&navigator, &DateNavigator::dateChanged,
                     [&](DayNumber date) { dates.push_back(date); });
    QObject::connect(&navigator, &DateNavigator::monthOffsetChanged,
                     [&](int offset) { offsets.push_back(offset); });
    // Whoever follows the date reads the new offset along with it.
    QObject::connect(&navigator, &DateNavigator::dateChanged,
                     [&] { EXPECT_EQ(navigator.monthOffset(), c.offset); });

    // moved is compared with act's return value: stepMonth returns false when it refused to move.
    EXPECT_EQ(c.act(navigator), c.moved);
    EXPECT_EQ(navigator.date(), c.date.number());
    EXPECT_EQ(navigator.monthOffset(), c.offset);
    std::vector<DayNumber> expectedDates;
    for (const Ymd& d : c.datesAnnounced)
        expectedDates.push_back(d.number());
    EXPECT_EQ(dates, expectedDates);
    EXPECT_EQ(offsets, c.offsetsAnnounced);
}

// The last argument is gtest's parameter-name generator, given Case, so each instantiation gets a
// readable name.
INSTANTIATE_TEST_SUITE_P(Moves, DateNavigatorTest, testing::ValuesIn(cases),
                         testing_support::caseNameOfWhat<Case>);

}  // namespace

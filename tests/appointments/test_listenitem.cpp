// Sort order of the result list.
#include "appointments/listenitem.h"
#include "calendar/dates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <random>
#include <vector>

using namespace pindor;

namespace {

const DateTime Day = DateTime::fromDay(dayNumber(2012, 5, 7));

TListenItem item(DateTime when, TMarkTypeSet marks, int id, const char* text = "")
{
    return TListenItem{when, QString::fromUtf8(text), id, marks};
}

TEST(CompareListenItems, FirstDecidingRuleWins)
{
    struct Case {
        const char* why;
        TListenItem first, second;
    };
    const Case cases[] = {
        {"earlier day", item(Day, mtExternal, 9), item(Day.addDays(1), mtPublicHoliday, 1)},
        {"no time before a time", item(Day, mtAlways, 9), item(Day.addMinutes(1), mtAlways, 1)},
        {"holiday first", item(Day, TMarkTypeSet(mtPublicHoliday) | mtExternal, 9),
         item(Day, mtSession, 1)},
        {"period first", item(Day, TMarkTypeSet(mtSession) | mtExternal, 9), item(Day, mtOnce, 1)},
        {"unlabelled file first", item(Day, mtOnce, 9),
         item(Day, TMarkTypeSet(mtOnce) | mtExternal, 1)},
        {"smaller entry number", item(Day, mtOnce, 1), item(Day, mtAlways, 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_LT(compareListenItems(c.first, c.second), 0);
        EXPECT_GT(compareListenItems(c.second, c.first), 0);
        EXPECT_TRUE(listenItemLess(c.first, c.second));
        EXPECT_FALSE(listenItemLess(c.second, c.first));
    }
}

TEST(CompareListenItems, SameDateMarksAndNumberAreEqual)
{
    const TListenItem a = item(Day, mtPublicHoliday, 0, "Pfingstmontag");
    const TListenItem b = item(Day, mtPublicHoliday, 0, "Muttertag");
    EXPECT_EQ(compareListenItems(a, b), 0);
    EXPECT_EQ(compareListenItems(b, a), 0);
}

TEST(CompareListenItems, SortsADayAsTheViewsExpect)
{
    std::vector<TListenItem> items = {
        item(Day, TMarkTypeSet(mtOnce) | mtExternal, 1, "labelled"),
        item(Day, mtAlways, 3, "line 3"),
        item(Day.addMinutes(9 * 60), mtOnce, 1, "at nine"),
        item(Day, mtOnce, 2, "line 2"),
        item(Day, mtPublicHoliday, 0, "holiday"),
    };
    std::sort(items.begin(), items.end(), listenItemLess);
    QStringList order;
    for (const TListenItem& i : items)
        order.append(i.IDat);
    EXPECT_EQ(order, QStringList({"holiday", "line 2", "line 3", "labelled", "at nine"}));
}

// Many ties on every rule, so that a sort that is not stable or that ranks a field wrongly
// shows; each item's text is its place in the unsorted list. The spreads give keys of one word
// and, where moments and entry numbers span too many bits for that, of two.
TEST(SortListenItems, GivesTheOrderOfAStableSort)
{
    struct Spread {
        const char* why;
        std::function<DateTime(std::mt19937&)> when;
        std::vector<std::int32_t> entries;
    };
    const Spread spreads[] = {
        {"a week, a few entry numbers",
         [](std::mt19937& random) {
             return Day.addDays(int(random() % 7) - 3).addMinutes(int(random() % 3));
         },
         {-1, 0, 1, 2, 3}},
        {"the whole calendar, extreme entry numbers",
         [](std::mt19937& random) {
             const auto day = DayNumber(MinDay + std::int64_t(random() % (MaxDay - MinDay + 1)));
             return DateTime::fromDay(day, int(random() % 1440));
         },
         {std::numeric_limits<std::int32_t>::min(), -1, 0, 1,
          std::numeric_limits<std::int32_t>::max()}},
        {"minutes around the epoch",
         [](std::mt19937& random) { return DateTime{std::int64_t(random() % 4001) - 2000}; },
         {0, 1, 2}},
    };
    const TMarkTypeSet marks[] = {mtAlways,
                                  mtOnce,
                                  mtPublicHoliday,
                                  mtSession,
                                  mtRepeat,
                                  TMarkTypeSet(mtOnce) | mtExternal,
                                  TMarkTypeSet(mtSession) | mtExternal};
    for (const Spread& spread : spreads) {
        SCOPED_TRACE(spread.why);
        std::mt19937 random(7);
        std::vector<TListenItem> items;
        for (int i = 0; i < 5000; ++i) {
            const DateTime when = spread.when(random);
            const std::int32_t id = spread.entries[random() % spread.entries.size()];
            items.push_back(item(when, marks[random() % std::size(marks)], id));
            items.back().IDat = QString::number(i);
        }
        std::vector<TListenItem> expected = items;
        std::stable_sort(expected.begin(), expected.end(), listenItemLess);

        sortListenItems(items);
        ASSERT_EQ(items.size(), expected.size());
        for (std::size_t i = 0; i < items.size(); ++i)
            ASSERT_EQ(items[i].IDat, expected[i].IDat) << "place " << i;
    }
}

TEST(SortListenItems, KeepsMinutesBeforeTheEpochInOrder)
{
    std::vector<TListenItem> items = {item(DateTime{5}, mtOnce, 1, "after"),
                                      item(DateTime{-5}, mtOnce, 1, "before"),
                                      item(DateTime{0}, mtOnce, 1, "epoch")};
    sortListenItems(items);
    EXPECT_EQ(items[0].IDat, "before");
    EXPECT_EQ(items[1].IDat, "epoch");
    EXPECT_EQ(items[2].IDat, "after");
}

}  // namespace

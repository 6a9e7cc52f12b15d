// Sort order of the result list, and the search for the items of some days in it.
#include "appointments/listenitem.h"
#include "calendar/dates.h"
#include "support/kepttexts.h"

#include <gtest/gtest.h>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <limits>
#include <random>
#include <span>
#include <string>
#include <vector>

using namespace pindor;

namespace {

// Checks the order of TListenItem under compareListenItems, listenItemLess and sortListenItems,
// and the searches itemsOfDays and itemsBetween over a sorted list. The order tested puts an
// earlier day first, then a moment without a time before a timed one, then holidays, then periods,
// then entries of the unlabelled file before external ones, and last the smaller entry number; the
// text is never compared. sortListenItems must match std::stable_sort with listenItemLess on large
// random lists, before the epoch too. Each search must return a span over the list itself, which
// textsOf checks before joining the found texts.
const DateTime Day = DateTime::fromDay(dayNumber(2012, 5, 7));

TListenItem item(DateTime when, TMarkTypeSet marks, int id, const char* text = "")
{
    // The fields are set in the order moment, text, entry number, marks; the text only tells the
    // items apart in results.
    return TListenItem{when, test::keptText(text), id, marks};
}

TEST(CompareListenItems, FirstDecidingRuleWins)
{
    struct Case {
        const char* why;
        TListenItem first, second;
    };
    // In each case every rule after the named one favours the second item, through entry 9 against
    // 1 or marks that would rank it first. So only the named rule can put the first item ahead.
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
    // Both directions are checked, so an order that answers 0 or the same sign both ways fails.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_LT(compareListenItems(c.first, c.second), 0);
        EXPECT_GT(compareListenItems(c.second, c.first), 0);
        EXPECT_TRUE(listenItemLess(c.first, c.second));
        EXPECT_FALSE(listenItemLess(c.second, c.first));
    }
}

// Two holidays on one day with entry 0 compare equal whatever their names, so the text is not a
// key.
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
        order.append(i.IDat.toString());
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
             // Seven days and three minutes, so many items share a moment.
             return Day.addDays(int(random() % 7) - 3).addMinutes(int(random() % 3));
         },
         {-1, 0, 1, 2, 3}},
        {"the whole calendar, extreme entry numbers",
         [](std::mt19937& random) {
             // Any day from MinDay to MaxDay, at any minute of it.
             const auto day = DayNumber(MinDay + std::int64_t(random() % (MaxDay - MinDay + 1)));
             return DateTime::fromDay(day, int(random() % 1440));
         },
         {std::numeric_limits<std::int32_t>::min(), -1, 0, 1,
          std::numeric_limits<std::int32_t>::max()}},
        {"minutes around the epoch",
         [](std::mt19937& random) { return DateTime{std::int64_t(random() % 4001) - 2000}; },
         {0, 1, 2}},
    };
    // Seven mark sets, two of them external, so ties on the marks are common.
    const TMarkTypeSet marks[] = {mtAlways,
                                  mtOnce,
                                  mtPublicHoliday,
                                  mtSession,
                                  mtRepeat,
                                  TMarkTypeSet(mtOnce) | mtExternal,
                                  TMarkTypeSet(mtSession) | mtExternal};
    for (const Spread& spread : spreads) {
        SCOPED_TRACE(spread.why);
        // The same seed for every spread, so a failure repeats.
        std::mt19937 random(7);
        std::vector<TListenItem> items;
        for (int i = 0; i < 5000; ++i) {
            const DateTime when = spread.when(random);
            const std::int32_t id = spread.entries[random() % spread.entries.size()];
            items.push_back(item(when, marks[random() % std::size(marks)], id));
            // The text is the item's place in the unsorted list, so matching texts mean matching
            // places.
            items.back().IDat = test::keptText(QString::number(i));
        }
        std::vector<TListenItem> expected = items;
        // stable_sort keeps equal items in their input order, which is the order sortListenItems
        // has to reproduce.
        std::stable_sort(expected.begin(), expected.end(), listenItemLess);

        sortListenItems(items);
        ASSERT_EQ(items.size(), expected.size());
        for (std::size_t i = 0; i < items.size(); ++i)
            ASSERT_EQ(items[i].IDat.toString(), expected[i].IDat.toString()) << "place " << i;
    }
}

TEST(SortListenItems, KeepsMinutesBeforeTheEpochInOrder)
{
    // Moments 5, -5 and 0 are given out of order; the negative one must come first.
    std::vector<TListenItem> items = {item(DateTime{5}, mtOnce, 1, "after"),
                                      item(DateTime{-5}, mtOnce, 1, "before"),
                                      item(DateTime{0}, mtOnce, 1, "epoch")};
    sortListenItems(items);
    EXPECT_EQ(items[0].IDat.toString(), "before");
    EXPECT_EQ(items[1].IDat.toString(), "epoch");
    EXPECT_EQ(items[2].IDat.toString(), "after");
}

// The texts of the items found, in list order, separated by blanks.
std::string textsOf(std::span<const TListenItem> found, const std::vector<TListenItem>& items)
{
    // Callers keep pointers to what they find: the items are those of the list, not copies.
    EXPECT_TRUE(found.empty() || (found.data() >= items.data() &&
                                  found.data() + found.size() <= items.data() + items.size()));
    QStringList texts;
    for (const TListenItem& each : found)
        texts << each.IDat.toString();
    return texts.join(u' ').toStdString();
}

// The day of Day, 7 May 2012, as a day number for the searches.
const DayNumber D = Day.day();

// Sorted, as the evaluation leaves its result list: several items on D and D + 2, one on D + 5.
const std::vector<TListenItem> Sorted = {
    item(DateTime::fromDay(D), mtOnce, 1, "a"),
    item(DateTime::fromDay(D, 10 * 60), mtOnce, 2, "b"),
    item(DateTime::fromDay(D + 2), TMarkTypeSet(mtPublicHoliday), 0, "c"),
    item(DateTime::fromDay(D + 2), mtOnce, 3, "d"),
    item(DateTime::fromDay(D + 2, 8 * 60), mtOnce, 4, "e"),
    item(DateTime::fromDay(D + 2, 23 * 60 + 59), mtOnce, 5, "f"),
    item(DateTime::fromDay(D + 5), mtOnce, 6, "g"),
};

TEST(ItemsOfDays, AreThoseFromTheFirstDayToTheLastAtAnyTime)
{
    // A single item at noon, for the edges of a list with one item.
    const std::vector<TListenItem> one = {item(DateTime::fromDay(D, 12 * 60), mtOnce, 1, "x")};
    struct Case {
        const char* why;
        const std::vector<TListenItem>& items;
        DayNumber first, last;
        std::string found;
    };
    const std::vector<TListenItem> none;
    // A range covers every minute of its last day, so f at 23:59 on D + 2 is found. A range whose
    // last day is before its first finds nothing, and MinDay to MaxDay finds everything.
    const Case cases[] = {
        {"empty list", none, D, D + 10, ""},
        {"the one item's day", one, D, D, "x"},
        {"days after the one item", one, D + 1, D + 3, ""},
        {"days before the one item", one, D - 3, D - 1, ""},
        {"every day", Sorted, D - 1, D + 6, "a b c d e f g"},
        {"every possible day", Sorted, MinDay, MaxDay, "a b c d e f g"},
        {"a day with several items", Sorted, D + 2, D + 2, "c d e f"},
        {"a day without items", Sorted, D + 1, D + 1, ""},
        {"days between items", Sorted, D + 3, D + 4, ""},
        {"days before every item", Sorted, D - 5, D - 1, ""},
        {"days after every item", Sorted, D + 6, D + 9, ""},
        {"items on both edge days", Sorted, D, D + 2, "a b c d e f"},
        {"the last minute of the last day", Sorted, D + 1, D + 2, "c d e f"},
        {"the first day ends the list", Sorted, D + 5, D + 7, "g"},
        {"the last day starts the list", Sorted, D - 2, D, "a b"},
        {"last before first", Sorted, D + 2, D, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(textsOf(itemsOfDays(c.items, c.first, c.last), c.items), c.found);
    }
}

TEST(ItemsBetween, AreThoseFromTheFirstMomentToTheLastBothIncluded)
{
    struct Case {
        const char* why;
        DateTime first, last;
        std::string found;
    };
    // The bounds are moments. Ending at midnight of D + 2 takes c and d, which have no time, but
    // not e at 08:00, and starting at minute 1 of D skips a.
    const Case cases[] = {
        {"up to midnight of a day: its items without a time", DateTime::fromDay(D),
         DateTime::fromDay(D + 2), "a b c d"},
        {"one moment", DateTime::fromDay(D, 10 * 60), DateTime::fromDay(D, 10 * 60), "b"},
        {"one moment without items", DateTime::fromDay(D, 9 * 60), DateTime::fromDay(D, 9 * 60),
         ""},
        {"from after a day's first item", DateTime::fromDay(D, 1),
         DateTime::fromDay(D + 2, 8 * 60 - 1), "b c d"},
        {"from a day's last minute", DateTime::fromDay(D + 2, 23 * 60 + 59),
         DateTime::fromDay(D + 5), "f g"},
        {"last before first", DateTime::fromDay(D + 5), DateTime::fromDay(D), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(textsOf(itemsBetween(Sorted, c.first, c.last), Sorted), c.found);
    }
}

}  // namespace

// Sort order of the result list.
#include "appointments/listenitem.h"
#include "calendar/dates.h"

#include <gtest/gtest.h>

#include <algorithm>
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

}  // namespace

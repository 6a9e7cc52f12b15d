// The preview model: day, time and entry lines, holidays on the day line, style bits, captions,
// the status text and the first node, from hand-made result lists.
#include "calendar/dates.h"
#include "preview/previewmodel.h"
#include "support/kepttexts.h"

#include <gtest/gtest.h>

using namespace pindor;

namespace {

// The selected day and, by default, today in most tests. The caption test shows it is a Tuesday.
const DayNumber May1 = dayNumber(2012, 5, 1);

// Places the item at day plus hour*60+minute minutes, e.g. 14:30 is minute 870. The id defaults to
// 1, and the holiday items below are given id 0.
TListenItem item(DayNumber day, int hour, int minute, const char* text, TMarkTypeSet types,
                 int id = 1)
{
    return TListenItem{DateTime::fromDay(day, hour * 60 + minute), test::keptText(text), id, types};
}

// Minute 0 is used for entries without a time; these show in the preview with no time prefix.
TListenItem untimed(DayNumber day, const char* text, TMarkTypeSet types, int id = 1)
{
    return item(day, 0, 0, text, types, id);
}

// "depth|text|style" per node, for compact comparisons.
std::vector<std::string> describe(const PreviewTree& tree)
{
    std::vector<std::string> lines;
    for (const PreviewNode& node : tree.nodes)
        lines.push_back(std::to_string(node.depth) + "|" + node.text.toStdString() + "|" +
                        std::to_string(node.style));
    return lines;
}

// Both days default to 1 May 2012 with a 30-day preview, which gives the range 01.05.2012 to
// 31.05.2012 seen in the status texts.
PreviewTree build(const std::vector<TListenItem>& items, DayNumber selected = May1,
                  DayNumber today = May1, int preview = 30)
{
    return buildPreview(items, PreviewInput{selected, today, preview});
}

using Lines = std::vector<std::string>;

}  // namespace

// Nothing to show gives no nodes and firstNode -1. A preview of 1 day and one of 0 days both use
// the short "bis morgen!" status.
TEST(PreviewModel, EmptyListGivesAnEmptyTreeAndTheNoEntriesStatus)
{
    const PreviewTree tree = build({});
    EXPECT_TRUE(tree.nodes.empty());
    EXPECT_EQ(tree.firstNode, -1);
    EXPECT_EQ(tree.status, "Keine Termine vom 01.05.2012 bis 31.05.2012 ( 30 Tage)");
    EXPECT_EQ(build({}, May1, May1, 1).status, "Keine Termine bis morgen!");
    EXPECT_EQ(build({}, May1, May1, 0).status, "Keine Termine bis morgen!");
}

// The first holiday of the day is appended to the day line, "10.05. Feiertag", instead of getting
// a node of its own. The second one becomes a child line, and the count is 1.
TEST(PreviewModel, HolidayIsWrittenOntoTheDayLineAndASecondOneBecomesAnEntry)
{
    const DayNumber day = May1 + 9;
    const PreviewTree tree = build({
        untimed(day, "Feiertag", mtPublicHoliday, 0),
        untimed(day, "Noch einer", mtPublicHoliday, 0),
    });
    EXPECT_EQ(describe(tree), (Lines{"0|10.05. Feiertag|3", "1|Noch einer|2"}));
    EXPECT_EQ(tree.shownCount, 1);
    EXPECT_EQ(tree.status, "Ein Termin vom 01.05.2012 bis 31.05.2012 ( 30 Tage)");
}

// With two appointments on the holiday the count is 2, so the holiday on the day line is not
// counted. Adding mtExternal to the holiday changes the day line's style from 3 to 35.
TEST(PreviewModel, HolidayOnADayWithTwoAppointmentsCountsTwo)
{
    const DayNumber day = May1 + 9;
    const PreviewTree tree = build({
        untimed(day, "Feiertag", mtPublicHoliday | mtExternal, 0),
        untimed(day, "Eins", mtOnce, 1),
        untimed(day, "Zwei", mtAlways, 2),
    });
    EXPECT_EQ(describe(tree), (Lines{"0|10.05. Feiertag|35", "1|Eins|16", "1|Zwei|0"}));
    EXPECT_EQ(tree.shownCount, 2);
    EXPECT_EQ(tree.status, "2 Termine vom 01.05.2012 bis 31.05.2012 ( 30 Tage)");
}

// The first item at 14:30 gets the "14.30 Uhr: " prefix. The second hangs below it at depth 2,
// with parent index 1. 16:00 gets its own line, and all three are counted.
TEST(PreviewModel, TimesGetLinesOfTheirOwnAndEqualTimesShareOne)
{
    const DayNumber day = May1 + 3;
    const PreviewTree tree = build({
        item(day, 14, 30, "Zahnarzt", mtOnce, 1),
        item(day, 14, 30, "Gleichzeitig", mtRepeat, 2),
        item(day, 16, 0, "Später", mtAlways, 3),
    });
    EXPECT_EQ(describe(tree), (Lines{"0|04.05.|1", "1|14.30 Uhr: Zahnarzt|16", "2|Gleichzeitig|8",
                                     "1|16.00 Uhr: Später|0"}));
    EXPECT_EQ(tree.nodes[2].parent, 1);
    EXPECT_EQ(tree.shownCount, 3);
}

// The 30-day window ends at midnight at the start of 31 May. The untimed item on that day is in,
// while the 08:00 item on the same day and the item on 30 April are out.
TEST(PreviewModel, WindowEndsAtMidnightOfTheLastDay)
{
    const DayNumber end = May1 + 30;
    const PreviewTree tree = build({
        untimed(May1 - 1, "Gestern", mtOnce),
        untimed(end, "Genau am Ende", mtOnce),
        item(end, 8, 0, "Zu spät", mtOnce),
    });
    EXPECT_EQ(describe(tree), (Lines{"0|31.05.|1", "1|Genau am Ende|16"}));
}

// The mtSession item is shown, but only the mtOnce item counts, so shownCount is 1.
TEST(PreviewModel, PeriodsAreShownButNotCounted)
{
    const PreviewTree tree = build({
        untimed(May1 + 5, "Urlaub", mtSession | mtExternal),
        untimed(May1 + 5, "Termin", mtOnce),
    });
    EXPECT_EQ(describe(tree), (Lines{"0|06.05.|1", "1|Urlaub|36", "1|Termin|16"}));
    EXPECT_EQ(tree.shownCount, 1);
}

// A 1-day preview gives only the count and "bis morgen". Three items, one of them on 2 May, give
// "3 Termine bis morgen". A single item gives "Ein Termin bis morgen!" with an exclamation mark.
TEST(PreviewModel, ShortTextsForAPreviewOfOneDay)
{
    const std::vector<TListenItem> items = {untimed(May1, "A", mtOnce, 1),
                                            untimed(May1, "B", mtOnce, 2),
                                            untimed(May1 + 1, "C", mtOnce, 3)};
    EXPECT_EQ(build(items, May1, May1, 1).status, "3 Termine bis morgen");
    EXPECT_EQ(build({items[0]}, May1, May1, 1).status, "Ein Termin bis morgen!");
}

// Today is 3 May while the selected day stays 1 May. The captions "Heute:", "> Morgen:" and ">>
// Übermorgen:" follow today, and an earlier day keeps its date. Today's entry has style 17 against
// 16 for the others.
TEST(PreviewModel, TodaysLinesAreBoldAndDayCaptionsFollowTheSystemDate)
{
    const DayNumber today = May1 + 2;
    const PreviewTree tree =
        build({untimed(May1, "Vorgestern", mtOnce), untimed(today, "Heute fällig", mtOnce),
               untimed(today + 1, "Morgen", mtOnce), untimed(today + 2, "Übermorgen", mtOnce)},
              May1, today);
    EXPECT_EQ(describe(tree),
              (Lines{"0|01.05.|1", "1|Vorgestern|16", "0|Heute:|1", "1|Heute fällig|17",
                     "0|> Morgen:|1", "1|Morgen|16", "0|>> Übermorgen:|1", "1|Übermorgen|16"}));
    // The caption begins with "Start:" because the selected day is not today; the next test shows
    // the other form.
    EXPECT_EQ(tree.CapCurrDate.toStdString(), "Start: Dienstag, 01. Mai 2012");
    EXPECT_EQ(tree.Jahr, "Mai 2012");
    EXPECT_EQ(tree.firstNode, 0);
}

TEST(PreviewModel, SelectedTodayUsesTheTodayCaption)
{
    const PreviewTree tree = build({}, May1, May1);
    EXPECT_EQ(tree.CapCurrDate.toStdString(), "Heute, Dienstag, 01. Mai 2012:");
}

// 800 daily items run from 400 days before 1 May to 399 days after. A 2-day preview picks out 1, 2
// and 3 May, each a day line with one entry, so there are 6 nodes and 3 appointments.
TEST(PreviewModel, TheRangeIsFoundInALongList)
{
    std::vector<TListenItem> items;
    for (int d = -400; d < 400; ++d)
        items.push_back(untimed(May1 + d, "Tag", mtRepeat));
    const PreviewTree tree = build(items, May1, May1, 2);
    EXPECT_EQ(tree.nodes.size(), 6u);
    EXPECT_EQ(tree.status, "3 Termine vom 01.05.2012 bis 03.05.2012 ( 2 Tage)");
}

// The printed list: the preview's lines cut into pages, the day repeated at the top of a page
// that starts inside it, and no day line left alone at the foot of a page.
#include "print/listpages.h"

#include <gtest/gtest.h>

using namespace pindor;

namespace {

// "04.05." then `entries` lines below it, for each day given.
ListDocument listOf(std::initializer_list<std::pair<const char*, int>> days)
{
    ListDocument list;
    for (const auto& [day, entries] : days) {
        list.lines.push_back({QString::fromLatin1(day), 0, nsBold});
        for (int i = 1; i <= entries; ++i)
            list.lines.push_back({QStringLiteral("Eintrag %1").arg(i), 1, nsOnce});
    }
    return list;
}

std::vector<QStringList> texts(const std::vector<ListPage>& pages)
{
    std::vector<QStringList> out;
    for (const ListPage& page : pages) {
        QStringList lines;
        for (const ListLine& line : page.lines)
            lines << line.text;
        out.push_back(lines);
    }
    return out;
}

}  // namespace

TEST(ListPages, APageThatStartsInsideADayBeginsWithThatDayAgain)
{
    const std::vector<ListPage> pages = paginateList(listOf({{"04.05.", 5}}), 4);
    const std::vector<QStringList> expected{
        {"04.05.", "Eintrag 1", "Eintrag 2", "Eintrag 3"},
        {"04.05. (Fortsetzung)", "Eintrag 4", "Eintrag 5"},
    };
    EXPECT_EQ(texts(pages), expected);
    EXPECT_TRUE(pages[1].lines.front().continued);
    EXPECT_EQ(pages[1].lines.front().style, nsBold);
}

TEST(ListPages, ADayLineIsNotLeftAloneAtTheFootOfAPage)
{
    const std::vector<QStringList> expected{
        {"04.05.", "Eintrag 1", "Eintrag 2"},
        {"05.05.", "Eintrag 1"},
    };
    EXPECT_EQ(texts(paginateList(listOf({{"04.05.", 2}, {"05.05.", 1}}), 4)), expected);
}

TEST(ListPages, ACrowdedDayRunsOverPagesAndEachStartsWithTheDay)
{
    const std::vector<ListPage> pages = paginateList(listOf({{"12.05.", 40}}), 10);
    ASSERT_EQ(pages.size(), 5u);
    int entries = 0;
    for (const ListPage& page : pages) {
        EXPECT_EQ(page.lines.front().text.left(6), "12.05.");
        EXPECT_LE(page.lines.size(), 10u);
        for (const ListLine& line : page.lines)
            entries += line.depth > 0;
    }
    EXPECT_EQ(entries, 40);
}

TEST(ListPages, AnEmptyListIsOneEmptyPage)
{
    const std::vector<ListPage> pages = paginateList(ListDocument{}, 40);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_TRUE(pages.front().lines.empty());
}

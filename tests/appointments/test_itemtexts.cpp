// The store of result item texts: views stay valid while texts are added, and clearing reuses
// the memory.
#include "appointments/itemtexts.h"

#include <gtest/gtest.h>
#include <QString>

#include <vector>

using namespace pindor;

namespace {

TEST(ItemTexts, TextsStayWhereTheyAreWhileMoreAreAdded)
{
    ItemTexts texts;
    std::vector<QStringView> views;
    std::vector<QString> expected;
    // Far more than a block holds, with a text longer than a block among them.
    for (int i = 0; i < 20000; ++i) {
        expected.push_back(i == 7000 ? QString(100000, u'x') : QStringLiteral("Eintrag %1").arg(i));
        views.push_back(texts.add(expected.back()));
    }
    for (std::size_t i = 0; i < views.size(); ++i)
        ASSERT_EQ(views[i], expected[i]) << "text " << i;
}

TEST(ItemTexts, PartsAreJoinedAndAnEmptyTextTakesNoRoom)
{
    ItemTexts texts;
    EXPECT_EQ(texts.add({u"[Familie] ", u"Anna", u" (", u"36", u")"}), u"[Familie] Anna (36)");
    EXPECT_TRUE(texts.add({QStringView(), u""}).isEmpty());
    const QStringView a = texts.add(u"a");
    const QStringView b = texts.add(u"b");
    EXPECT_EQ(b.data(), a.data() + 1);
}

TEST(ItemTexts, ClearingReusesTheMemory)
{
    ItemTexts texts;
    const QStringView first = texts.add(u"erster Text");
    texts.clear();
    const QStringView again = texts.add(u"neuer Text");
    EXPECT_EQ(again.data(), first.data());
    EXPECT_EQ(again, u"neuer Text");
}

TEST(ItemTexts, MovingKeepsTheViews)
{
    ItemTexts texts;
    const QStringView view = texts.add(u"bleibt");
    ItemTexts moved = std::move(texts);
    EXPECT_EQ(view, u"bleibt");
    EXPECT_EQ(moved.add(u"x").data(), view.data() + view.size());
}

}  // namespace

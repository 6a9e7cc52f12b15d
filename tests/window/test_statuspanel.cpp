// The status panel: as wide as its widest expected text, and where the window leaves it less,
// the text ends with "…" and the whole text becomes the panel's hint.
#include "preview/previewmodel.h"
#include "support/qtapplicationenvironment.h"
#include "window/statuspanel.h"

#include <gtest/gtest.h>
#include <QFontMetrics>

using namespace pindor;

namespace {

const QString Longest = QStringLiteral("88888 Termine vom 28.08.2088 bis 28.08.2089 ( 365 Tage)");

TEST(StatusPanel, NeedsTheWidthOfItsWidestTextAndAtLeastItsDesignWidth)
{
    StatusPanel panel(QStringLiteral("Bereit"), 272);
    EXPECT_EQ(panel.sizeHint().width(), 272);
    panel.setFont(QFont(QStringLiteral("Arial"), 20));
    panel.setWidestTexts({Longest});
    EXPECT_GE(panel.sizeHint().width(), QFontMetrics(panel.font()).horizontalAdvance(Longest));
    // The window grows for it instead of cutting it.
    EXPECT_EQ(panel.minimumSizeHint().width(), panel.sizeHint().width());
}

// The widest text is measured once; a larger font or other texts are measured again.
TEST(StatusPanel, FollowsItsFontAndItsTexts)
{
    StatusPanel panel(QStringLiteral("Bereit"), 10);
    panel.setFont(QFont(QStringLiteral("Arial"), 10));
    panel.setWidestTexts({Longest});
    const int small = panel.sizeHint().width();
    panel.setFont(QFont(QStringLiteral("Arial"), 20));
    const int large = panel.sizeHint().width();
    EXPECT_GT(large, small);
    EXPECT_GE(large, QFontMetrics(panel.font()).horizontalAdvance(Longest));
    panel.setWidestTexts({QStringLiteral("kurz")});
    EXPECT_LT(panel.sizeHint().width(), large / 2);
}

TEST(StatusPanel, WidestStatusTextsHoldTheLongestCountAndRange)
{
    EXPECT_TRUE(widestStatusTexts().contains(Longest));
}

TEST(StatusPanel, ShowsAWholeTextWithoutAHintOfItsOwn)
{
    StatusPanel panel(QStringLiteral("Bereit"), 272);
    panel.setWidestTexts({Longest});
    panel.resize(panel.sizeHint());
    panel.show();
    panel.showText(Longest);
    EXPECT_EQ(panel.shownText(), Longest);
    EXPECT_TRUE(panel.toolTip().isEmpty());
}

TEST(StatusPanel, ElidesWhereTooNarrowAndOffersTheWholeTextAsHint)
{
    StatusPanel panel(QStringLiteral("Bereit"), 272);
    panel.resize(120, 20);
    panel.show();
    panel.showText(Longest);
    EXPECT_TRUE(panel.shownText().endsWith(QChar(0x2026))) << panel.shownText().toStdString();
    EXPECT_EQ(panel.toolTip(), Longest);

    panel.resize(panel.fontMetrics().horizontalAdvance(Longest) + 40, 20);
    EXPECT_EQ(panel.shownText(), Longest);
    EXPECT_TRUE(panel.toolTip().isEmpty());
}

}  // namespace

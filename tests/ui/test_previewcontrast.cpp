// Every line of the preview, selected or not, is readable with the colours of the default
// settings: the contrast of its text to its background, taken from the painted pixels, is at
// least 4.5:1, and a selected line still shows the highlight.
#include "settings/settings.h"
#include "support/qtapplicationenvironment.h"
#include "ui/contrast.h"
#include "ui/previewmodel.h"
#include "ui/previewtreeview.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QTest>
#include <map>

using namespace pindor;

namespace {

// Each instance pairs a name, used for the test's name and in failure output, with the style bits
// that the line under test gets.
struct StyleCase {
    const char* name;
    int style;
};

// GoogleTest prints the parameter this way in failure messages, so they show the case's name
// instead of its raw bytes.
void PrintTo(const StyleCase& styleCase, std::ostream* out)
{
    *out << styleCase.name;
}

// The most frequent colour of `area` stands for the background, the pixel farthest from it
// for the text.
struct PaintedLabel {
    QColor background;
    QColor text;
    double contrast() const { return contrastRatio(text, background); }
};

// Counts every pixel of `area`; QRect's right() and bottom() are inclusive, so the loops cover
// exactly its width and height.
PaintedLabel paintedLabel(const QImage& image, const QRect& area)
{
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y)];
    }
    // Only a strictly higher count replaces the candidate, and std::map iterates by ascending
    // QRgb, so on a tie the lowest value wins. Example: {white: 300, black: 40, grey: 20} gives
    // white.
    QRgb background = 0;
    int most = 0;
    for (const auto& [rgb, count] : counts) {
        if (count > most) {
            most = count;
            background = rgb;
        }
    }
    // The text starts as the background, so the contrast starts at 1.0. A uniform area keeps it at
    // 1.0, which fails the 4.5 check.
    PaintedLabel label{QColor(background), QColor(background)};
    for (const auto& [rgb, count] : counts) {
        // contrast() is measured against the current best each time, so the colour farthest from
        // the background wins, whatever its count.
        if (contrastRatio(QColor(rgb), label.background) > label.contrast())
            label.text = QColor(rgb);
    }
    return label;
}

// Any single pixel that exactly equals the highlight counts. The image is RGB32, so its pixels are
// opaque and can match an opaque palette colour.
bool showsHighlight(const QImage& image, const QRect& line, const QColor& highlight)
{
    for (int y = line.top(); y <= line.bottom(); ++y) {
        for (int x = line.left(); x <= line.right(); ++x) {
            if (QColor(image.pixel(x, y)) == highlight)
                return true;
        }
    }
    return false;
}

class PreviewContrastTest : public testing::TestWithParam<StyleCase> {
  protected:
    void SetUp() override
    {
        view.resize(400, 120);
        // Large enough that the strokes of the letters cover whole pixels.
        view.setFontSize(20);
        // The colours of the default settings, so the test checks what a new user sees.
        view.setColors(DefaultColorOnce, DefaultColorRepeat, DefaultColorSession,
                       DefaultColorExternal, DefaultColorFeasts);
        view.show();
        // A grab of a window that was never exposed has nothing painted; the assertion stops the
        // test here.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    }

    // One line of the style under test, selected or below a selected line.
    void showLine(int style, bool selected)
    {
        PreviewTree tree;
        // The first node is a bold line above the line under test. firstNode 1 points at the line
        // under test, and 0 points at that line above it.
        tree.nodes = {PreviewNode{QStringLiteral("Auswahl"), nsBold, -1, 0},
                      PreviewNode{QStringLiteral("Termin HMW"), std::uint8_t(style), -1, 0}};
        tree.firstNode = selected ? 1 : 0;
        view.showTree(tree);
    }

    // The middle of the label: its letters, without the edges of the line.
    QRect labelArea() const
    {
        // The second node is top-level item 1. The area is inset by 4 pixels on each side
        // vertically, so a 30-pixel line gives a 22-pixel-high area that is as wide as the text.
        const QRect line = view.visualItemRect(view.topLevelItem(1));
        const int textWidth = QFontMetrics(view.font()).horizontalAdvance("Termin HMW");
        return QRect(line.left() + 4, line.top() + 4, textWidth, line.height() - 8);
    }

    QImage shot()
    {
        // The format is fixed so that pixel() compares the same way whatever format the grab
        // returns.
        return view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    PreviewTreeView view;
};

TEST_P(PreviewContrastTest, TextIsReadableSelectedOrNot)
{
    // Both states use the same view; showTree replaces the tree each time.
    for (const bool selected : {false, true}) {
        SCOPED_TRACE(selected ? "selected" : "not selected");
        showLine(GetParam().style, selected);
        const QImage image = shot();
        const PaintedLabel label = paintedLabel(image, labelArea());
        EXPECT_GE(label.contrast(), 4.5)
            << label.text.name().toStdString() << " on " << label.background.name().toStdString();
        if (selected) {
            // Takes the colour group that matches the view's current activation, since the
            // offscreen view need not be the active window.
            const QColor highlight = view.palette().color(
                view.isActiveWindow() ? QPalette::Active : QPalette::Inactive, QPalette::Highlight);
            EXPECT_TRUE(
                showsHighlight(image, view.visualItemRect(view.topLevelItem(1)), highlight));
        }
    }
}

// The lambda names each instance after its case, so the names must be unique and contain only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    EveryStyle, PreviewContrastTest,
    testing::Values(StyleCase{"plain", 0}, StyleCase{"bold", nsBold},
                    StyleCase{"holiday", nsBold | nsHoliday}, StyleCase{"external", nsExternal},
                    StyleCase{"holidayFromAnotherFile", nsHoliday | nsExternal},
                    StyleCase{"once", nsOnce}, StyleCase{"repeat", nsRepeat},
                    StyleCase{"session", nsSession}, StyleCase{"onceOnHoliday", nsOnce | nsHoliday},
                    StyleCase{"onceOnExternal", nsOnce | nsExternal},
                    StyleCase{"repeatOnExternal", nsRepeat | nsExternal},
                    StyleCase{"sessionOnHoliday", nsSession | nsHoliday}),
    [](const testing::TestParamInfo<StyleCase>& info) { return std::string(info.param.name); });

TEST(Contrast, RatioOfTheCommonMeasure)
{
    // 21:1 is the largest ratio possible, and pure red on white gives 4:1, just under the 4.5
    // threshold.
    EXPECT_NEAR(contrastRatio(Qt::black, Qt::white), 21.0, 0.01);
    EXPECT_NEAR(contrastRatio(QColor(0xFF, 0, 0), Qt::white), 4.0, 0.01);
    EXPECT_DOUBLE_EQ(contrastRatio(Qt::gray, Qt::gray), 1.0);
}

TEST(Contrast, MovesAColourJustFarEnough)
{
    const QColor red(0xFF, 0, 0);
    const QColor readable = withContrast(red, Qt::white, 4.5);
    EXPECT_GE(contrastRatio(readable, Qt::white), 4.5);
    // Below 4.7 shows that the colour moved only as far as needed, and a red above 200 shows that
    // it stayed red.
    EXPECT_LT(contrastRatio(readable, Qt::white), 4.7);
    EXPECT_GT(readable.red(), 200);  // still red
    // A colour that already meets the ratio comes back unchanged.
    EXPECT_EQ(withContrast(Qt::black, Qt::white, 4.5), QColor(Qt::black));
    // From mid grey, 7:1 is out of reach in either direction (white gives about 3.9, black about
    // 5.3), and black is the expected result.
    EXPECT_EQ(withContrast(Qt::white, QColor(0x80, 0x80, 0x80), 7), QColor(Qt::black));
}

}  // namespace

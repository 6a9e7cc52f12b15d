// PreviewTreeView as a real widget: the lines built from a preview, the selection, the colours
// and fonts on the painted control, and the focus taken by a mouse move.
#include "calendar/contrast.h"
#include "preview/previewmodel.h"
#include "support/qtapplicationenvironment.h"
#include "support/scaledrender.h"
#include "window/preview/previewtreeview.h"

#include <gtest/gtest.h>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <functional>

using namespace pindor;

namespace {

// The defaults parent -1 and depth 0 make a day line; the style is narrowed to the byte the node
// stores.
PreviewNode node(const QString& text, int style, int parent = -1, int depth = 0)
{
    PreviewNode result;
    result.text = text;
    result.style = std::uint8_t(style);
    result.parent = parent;
    result.depth = depth;
    return result;
}

// Two days: a holiday written onto today's line with an entry and a time line (with a line
// of its own under it), then a plain day with a period.
PreviewTree twoDays()
{
    // Indices matter here: nodes 1 and 2 hang under 0, node 3 under 2 at depth 2, and node 5 under
    // 4, so nodes 0 and 4 are the two day lines.
    PreviewTree tree;
    tree.nodes = {
        node("Heute: Neujahr", nsBold | nsHoliday),
        node("Geburtstag Anna", nsBold | nsOnce, 0, 1),
        node("14.30 Uhr: Zahnarzt", nsBold | nsOnce, 0, 1),
        node("Karte mitbringen", nsBold | nsRepeat, 2, 2),
        node("02.01.", nsBold),
        node("Urlaub", nsSession, 4, 1),
    };
    tree.firstNode = 0;
    return tree;
}

PreviewTree oneLine(const QString& text, int style)
{
    PreviewTree tree;
    tree.nodes = {node(text, style)};
    tree.firstNode = 0;
    return tree;
}

// Line `row` under `line`.
QModelIndex childLine(const QModelIndex& line, int row)
{
    return line.model()->index(row, 0, line);
}

QStringList childTexts(const QModelIndex& line)
{
    QStringList texts;
    for (int i = 0; i < line.model()->rowCount(line); ++i)
        texts << childLine(line, i).data().toString();
    return texts;
}

bool allExpanded(const QTreeView& tree)
{
    const QAbstractItemModel& lines = *tree.model();
    // The lambda is held in a std::function so it can call itself; it fails on any line that has
    // children but is collapsed, and it skips the invalid root.
    std::function<bool(const QModelIndex&)> expanded = [&](const QModelIndex& line) {
        if (line.isValid() && lines.rowCount(line) > 0 && !tree.isExpanded(line))
            return false;
        for (int i = 0; i < lines.rowCount(line); ++i) {
            if (!expanded(lines.index(i, 0, line)))
                return false;
        }
        return true;
    };
    return expanded(QModelIndex());
}

class PreviewTreeViewTest : public testing::Test {
  protected:
    void SetUp() override
    {
        // A fixed size and font size, plus waiting until the window is exposed, make the later
        // grabs paint real, comparable pixels.
        view.resize(320, 240);
        view.setFontSize(14);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    }

    QModelIndex topLine(int index) const { return view.model()->index(index, 0); }

    PreviewTreeView view;
};

TEST_F(PreviewTreeViewTest, BuildsDayLinesWithTheirTimeAndEntryLines)
{
    view.showTree(twoDays());

    ASSERT_EQ(view.model()->rowCount(), 2);
    EXPECT_EQ(topLine(0).data().toString(), "Heute: Neujahr");
    EXPECT_EQ(childTexts(topLine(0)), QStringList({"Geburtstag Anna", "14.30 Uhr: Zahnarzt"}));
    EXPECT_EQ(childTexts(childLine(topLine(0), 1)), QStringList({"Karte mitbringen"}));
    EXPECT_EQ(topLine(1).data().toString(), "02.01.");
    EXPECT_EQ(childTexts(topLine(1)), QStringList({"Urlaub"}));
    EXPECT_TRUE(allExpanded(view));
}

TEST_F(PreviewTreeViewTest, KeepsEachLinesStyleBitsInItsData)
{
    view.showTree(twoDays());

    EXPECT_EQ(topLine(0).data(PreviewTreeView::StyleRole).toInt(), nsBold | nsHoliday);
    EXPECT_EQ(childLine(childLine(topLine(0), 1), 0).data(PreviewTreeView::StyleRole).toInt(),
              nsBold | nsRepeat);
    EXPECT_EQ(childLine(topLine(1), 0).data(PreviewTreeView::StyleRole).toInt(), nsSession);
}

TEST_F(PreviewTreeViewTest, SelectsTheFirstNode)
{
    PreviewTree tree = twoDays();
    // Node 4 is the second day line, so it must become both the current and the only selected
    // line.
    tree.firstNode = 4;
    view.showTree(tree);

    EXPECT_EQ(view.currentIndex(), topLine(1));
    EXPECT_EQ(view.selectionModel()->selectedIndexes(), QModelIndexList({topLine(1)}));
}

TEST_F(PreviewTreeViewTest, AnEmptyPreviewLeavesNoLineAndNoSelection)
{
    // A filled tree comes first so the test shows that the empty one clears the old lines and
    // selection too.
    view.showTree(twoDays());
    view.showTree(PreviewTree{});

    EXPECT_EQ(view.model()->rowCount(), 0);
    EXPECT_EQ(view.currentIndex(), QModelIndex());
    EXPECT_TRUE(view.selectionModel()->selectedIndexes().isEmpty());
}

TEST_F(PreviewTreeViewTest, ANewPreviewReplacesTheOldLines)
{
    view.showTree(twoDays());
    view.showTree(oneLine("03.01.", nsBold));

    ASSERT_EQ(view.model()->rowCount(), 1);
    EXPECT_EQ(topLine(0).data().toString(), "03.01.");
    EXPECT_EQ(view.model()->rowCount(topLine(0)), 0);
}

TEST_F(PreviewTreeViewTest, ANodeWithoutAnEarlierParentBecomesADayLine)
{
    PreviewTree tree;
    // Parent 7 names no node among these two, so the stray entry is expected to become a second
    // day line instead of being dropped.
    tree.nodes = {node("05.01.", nsBold), node("verirrt", nsOnce, 7, 1)};
    tree.firstNode = 0;
    view.showTree(tree);

    ASSERT_EQ(view.model()->rowCount(), 2);
    EXPECT_EQ(topLine(1).data().toString(), "verirrt");
}

TEST_F(PreviewTreeViewTest, IsAReadOnlyListWithoutHeader)
{
    EXPECT_EQ(view.objectName(), "TreeErgebnis");
    EXPECT_EQ(view.indentation(), 19);
    EXPECT_TRUE(view.isHeaderHidden());
    EXPECT_EQ(view.model()->columnCount(), 1);
    EXPECT_EQ(view.editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(view.toolTip(), "Liste editieren mit Rechtsklick");
}

// The tests' desktop font is the design's Arial 8 pt, so the set size is the size shown.
TEST_F(PreviewTreeViewTest, UsesTheDesktopsFontAtTheSetSize)
{
    view.setFontSize(11);
    EXPECT_EQ(view.font().family(), "Arial");
    EXPECT_EQ(view.font().pointSize(), 11);

    // A size of 0 is ignored and the earlier 11 pt stays.
    view.setFontSize(0);
    EXPECT_EQ(view.font().pointSize(), 11);
}

TEST_F(PreviewTreeViewTest, ReadsTheColoursAsBlueGreenRed)
{
    // The arguments are once, repeat, session, external, feasts, each read as 0x00BBGGRR:
    // 0x000000FF gives red, and 0x00336699 gives red 0x99, green 0x66, blue 0x33.
    view.setColors(0x000000FF, 0x0000FF00, 0x00FF0000, 0x00336699, 0x00CCDDEE);

    EXPECT_EQ(view.colors().once, QColor(0xFF, 0x00, 0x00));
    EXPECT_EQ(view.colors().repeat, QColor(0x00, 0xFF, 0x00));
    EXPECT_EQ(view.colors().session, QColor(0x00, 0x00, 0xFF));
    EXPECT_EQ(view.colors().external, QColor(0x99, 0x66, 0x33));
    EXPECT_EQ(view.colors().feasts, QColor(0xEE, 0xDD, 0xCC));
}

// The painted control -------------------------------------------------------------------------

// Colours that neither the style nor anti-aliased text produce by chance.
const QColor Once(0xE0, 0x00, 0x00);
const QColor Repeat(0x00, 0xA0, 0x00);
const QColor Session(0x00, 0x00, 0xE0);
const QColor External(0xF0, 0xB0, 0xF0);
const QColor Feasts(0xA0, 0xF0, 0xF0);

// This packs a colour the same way setColors reads it, red in the low byte and blue in the third;
// Once (E0,00,00) becomes 0x000000E0.
quint32 tColor(const QColor& color)
{
    return quint32(color.red()) | quint32(color.green()) << 8 | quint32(color.blue()) << 16;
}

// Each channel may differ by at most tolerance; alpha is ignored.
bool near(QRgb pixel, const QColor& color, int tolerance)
{
    return std::abs(qRed(pixel) - color.red()) <= tolerance &&
           std::abs(qGreen(pixel) - color.green()) <= tolerance &&
           std::abs(qBlue(pixel) - color.blue()) <= tolerance;
}

int countPixels(const QImage& image, const QRect& area, const QColor& color, int tolerance = 0)
{
    int count = 0;
    // The area is clipped to the image, and both bounds are inclusive because QRect's right and
    // bottom are the last pixel.
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (near(image.pixel(x, y), color, tolerance))
                ++count;
        }
    }
    return count;
}

class PaintedPreviewTest : public PreviewTreeViewTest {
  protected:
    void SetUp() override
    {
        PreviewTreeViewTest::SetUp();
        view.setColors(tColor(Once), tColor(Repeat), tColor(Session), tColor(External),
                       tColor(Feasts));
    }

    QImage shot()
    {
        // Converting to RGB32 gives opaque pixels whose channels compare directly with the test
        // colours.
        return view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    // The line of `item` as painted, in viewport coordinates.
    QRect lineRect(const QModelIndex& line) const { return view.visualRect(line); }
};

struct PaintCase {
    const char* name;
    int style;
    QColor background;  // invalid: the style's own
    QColor text;        // invalid: the style's own
};

// gtest prints the case by this name in failure messages.
void PrintTo(const PaintCase& paintCase, std::ostream* out)
{
    *out << paintCase.name;
}

class PaintedLineTest : public PaintedPreviewTest, public testing::WithParamInterface<PaintCase> {};

// The line under test is the second one, so it is not selected.
TEST_P(PaintedLineTest, ShowsTheColoursOfItsStyleBits)
{
    const PaintCase& paintCase = GetParam();
    PreviewTree tree;
    tree.nodes = {node("Auswahl", nsBold), node("Illinois Mittwoch", paintCase.style)};
    tree.firstNode = 0;
    view.showTree(tree);

    const QImage image = shot();
    const QRect line = lineRect(topLine(1));
    const int area = line.width() * line.height();
    // Cases without their own background expect the palette's Base colour.
    const QColor background = paintCase.background.isValid() ? paintCase.background
                                                             : view.palette().color(QPalette::Base);
    EXPECT_GT(countPixels(image, line, background), area / 2);
    // External and Feasts must be absent unless one of them is this case's background.
    for (const QColor& other : {External, Feasts}) {
        if (other != background) {
            EXPECT_EQ(countPixels(image, line, other), 0);
        }
    }

    // Only the expected kind's colour may show in the text, and more than 10 pixels of it;
    // repeatOverSession and onceOverAll show that Repeat wins over Session and Once wins over
    // both.
    for (const QColor& kindColor : {Once, Repeat, Session}) {
        // The kind's colour, moved as far as needed to be readable on the background.
        const QColor textColor = withContrast(kindColor, background, 4.5);
        // The tolerance of 24 per channel lets anti-aliased edges near the glyph colour still
        // count.
        const int count = countPixels(image, line, textColor, 24);
        if (kindColor == paintCase.text) {
            EXPECT_GT(count, 10);
        } else {
            EXPECT_EQ(count, 0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    StyleBits, PaintedLineTest,
    testing::Values(PaintCase{"plain", 0, {}, {}}, PaintCase{"holiday", nsHoliday, Feasts, {}},
                    PaintCase{"external", nsExternal, External, {}},
                    PaintCase{"holidayFromAnotherFile", nsHoliday | nsExternal, Feasts, {}},
                    PaintCase{"once", nsOnce, {}, Once}, PaintCase{"repeat", nsRepeat, {}, Repeat},
                    PaintCase{"session", nsSession, {}, Session},
                    PaintCase{"repeatOverSession", nsSession | nsRepeat, {}, Repeat},
                    PaintCase{"onceOverAll", nsSession | nsRepeat | nsOnce, {}, Once},
                    PaintCase{"onceOnExternal", nsOnce | nsExternal, External, Once}),
    [](const testing::TestParamInfo<PaintCase>& info) { return std::string(info.param.name); });

TEST_F(PaintedPreviewTest, AHolidayKeepsItsBackgroundWhenSelected)
{
    view.showTree(oneLine("Heute: Neujahr", nsBold | nsHoliday));
    // A single line is also the first node, so it starts selected.
    ASSERT_TRUE(view.selectionModel()->isSelected(topLine(0)));

    // Inside the highlight that marks the selection around the label.
    const QRect line = lineRect(topLine(0));
    // At least a third of the line, not half, because the selection highlight covers part of it.
    EXPECT_GT(countPixels(shot(), line, Feasts), line.width() * line.height() / 3);
}

TEST_F(PaintedPreviewTest, ASelectedPlainLineShowsTheSelection)
{
    // Focus is set so the highlight may be active; the sum accepts either the active or the
    // inactive highlight colour.
    view.setFocus();
    view.showTree(oneLine("Heute:", nsBold));

    const QRect line = lineRect(topLine(0));
    const QColor highlight = view.palette().color(QPalette::Active, QPalette::Highlight);
    const QColor inactive = view.palette().color(QPalette::Inactive, QPalette::Highlight);
    const QImage image = shot();
    EXPECT_GT(countPixels(image, line, highlight) + countPixels(image, line, inactive),
              line.width() * line.height() / 2);
}

TEST_F(PaintedPreviewTest, ABoldLineIsWrittenHeavier)
{
    PreviewTree tree;
    // Auswahl takes the selection, and both test lines share text and colour, so only the weight
    // differs; with 80 normal pixels, bold needs more than 100.
    tree.nodes = {node("Auswahl", 0), node("Illinois", nsOnce), node("Illinois", nsOnce | nsBold)};
    tree.firstNode = 0;
    view.showTree(tree);

    const QImage image = shot();
    const int normal = countPixels(image, lineRect(topLine(1)), Once, 24);
    const int bold = countPixels(image, lineRect(topLine(2)), Once, 24);
    EXPECT_GT(normal, 0);
    EXPECT_GT(bold, normal * 5 / 4);
}

TEST_F(PaintedPreviewTest, AHolidayFromAnotherFileIsWrittenInItalics)
{
    // Italic letters lean: the top of a tall upright stem moves right of its foot.
    PreviewTree tree;
    tree.nodes = {node("Auswahl", 0), node("IIII", nsHoliday | nsOnce),
                  node("IIII", nsHoliday | nsExternal | nsOnce)};
    tree.firstNode = 0;
    view.showTree(tree);
    const QImage image = shot();

    auto stemLean = [&](const QRect& line) {
        // top and bottom start reversed so the first row holding Once pixels sets both.
        int top = line.bottom(), bottom = line.top();
        for (int y = line.top(); y <= line.bottom(); ++y) {
            if (countPixels(image, QRect(line.left(), y, line.width(), 1), Once, 24) > 0) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
        // firstX returns -1 when a row holds no Once pixel.
        auto firstX = [&](int y) {
            for (int x = line.left(); x <= line.right(); ++x) {
                if (near(image.pixel(x, y), Once, 24))
                    return x;
            }
            return -1;
        };
        // Positive when the top of the stem lies right of its foot, as in italics.
        return firstX(top) - firstX(bottom);
    };
    // Only the holiday from another file should lean more than the upright one above it.
    EXPECT_GT(stemLean(lineRect(topLine(2))), stemLean(lineRect(topLine(1))));
}

// Frame -------------------------------------------------------------------------------------

class PreviewFrameTest : public testing::TestWithParam<qreal> {};

// The tree sits at an odd place, as in the window, so that at 1.5 its edges fall between two
// device pixels.
TEST_P(PreviewFrameTest, OutermostDevicePixelsCarryTheFrameColour)
{
    const qreal ratio = GetParam();
    QWidget window;
    window.resize(240, 180);
    auto* view = new PreviewTreeView(&window);
    // At ratio 1.5 the position 3 maps to device pixel 4.5, so the view's edges fall between two
    // device pixels.
    view->setGeometry(3, 3, 201, 151);
    view->showTree(twoDays());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    const QImage image = testing_support::renderAt(window, ratio);
    // Collects descriptions of outermost device pixels of the view's rectangle that are not the
    // palette's Mid colour; the message shows the first five.
    const QStringList wrong = testing_support::edgePixelsNotOf(
        image, testing_support::devicePixelsAt(view->geometry(), ratio),
        view->palette().color(QPalette::Mid));
    EXPECT_TRUE(wrong.isEmpty()) << wrong.size() << " pixels off the frame, among them "
                                 << wrong.mid(0, 5).join(u' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Scales, PreviewFrameTest, testing::Values(1.0, 1.25, 1.5, 2.0));

// Focus -------------------------------------------------------------------------------------

TEST(PreviewTreeViewFocus, AMouseMoveOverTheTreeTakesTheFocus)
{
    QWidget window;
    auto* edit = new QLineEdit(&window);
    auto* view = new PreviewTreeView(&window);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(edit);
    layout->addWidget(view);
    window.resize(320, 300);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    view->showTree(twoDays());
    // The line edit holds the focus first, so a focus change can only come from the mouse move.
    edit->setFocus();
    ASSERT_TRUE(edit->hasFocus());

    // A move without any click must hand the focus to the tree.
    QTest::mouseMove(view->viewport(), view->viewport()->rect().center());

    EXPECT_TRUE(view->hasFocus());
}

}  // namespace

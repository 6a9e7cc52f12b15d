// Every text the program colours is readable and every mark it paints stands out, in the light
// default and in dark desktop themes: measured from the painted pixels, a text reaches 4.5:1
// against what it is drawn on and a mark 3:1. The preview lines (selected or not, with the
// colours of the default settings), the calendar's numbers and marks, and the texts in the
// colours of the highlight or of links on the window's tabs.
#include "calendar/contrast.h"
#include "calendar/dates.h"
#include "calendar/markcalendar.h"
#include "preview/previewmodel.h"
#include "settings/settings.h"
#include "support/calendarcells.h"
#include "support/manualclock.h"
#include "support/windowfixture.h"
#include "window/preview/monthtrackbar.h"
#include "window/preview/previewtreeview.h"
#include "window/screenshot.h"

#include <gtest/gtest.h>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QStyle>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QToolBox>
#include <map>
#include <optional>
#include <tuple>

using namespace pindor;

namespace {

// name is used in test names and printouts; style is the bit set given to the line under test.
struct StyleCase {
    const char* name;
    int style;
};

// Lets gtest print the case by its name.
void PrintTo(const StyleCase& styleCase, std::ostream* out)
{
    *out << styleCase.name;
}

// The desktop themes: Fusion's light default, a dark theme, and a dark theme whose highlight
// and link colours lie close to its window colour (as qt6ct's dark schemes have them).
struct PaletteCase {
    const char* name;
    // A function rather than a palette, so the palette is built only when a test applies it, once
    // the application runs and the style is set.
    QPalette (*palette)();
};

void PrintTo(const PaletteCase& paletteCase, std::ostream* out)
{
    *out << paletteCase.name;
}

QPalette lightPalette()
{
    // Called by DesktopTheme after Fusion is set, so this is Fusion's standard palette.
    return QApplication::style()->standardPalette();
}

QPalette dimHighlightPalette()
{
    QPalette palette = darkPalette();
    // Only Highlight, Link and Midlight are replaced; every other role keeps darkPalette's colour.
    palette.setColor(QPalette::Highlight, QColor(0x40, 0x40, 0x40));
    palette.setColor(QPalette::Link, QColor(0x3a, 0x3a, 0x48));
    palette.setColor(QPalette::Midlight, QColor(0x3c, 0x3c, 0x3c));
    return palette;
}

const PaletteCase Palettes[] = {
    {"light", lightPalette},
    {"dark", darkPalette},
    {"darkWithDimHighlight", dimHighlightPalette},
};

// Gives each instance its palette's name as the suffix of the test name.
std::string paletteName(const testing::TestParamInfo<PaletteCase>& info)
{
    return info.param.name;
}

// The style and palette of a desktop theme for the widgets a test makes, and back afterwards.
class DesktopTheme {
  public:
    explicit DesktopTheme(const PaletteCase& theme)
    {
        // Fusion is set before the palette, since lightPalette reads the current style's standard
        // palette.
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(theme.palette());
    }
    // Resets only the palette, to the style's standard one; the style stays Fusion.
    ~DesktopTheme() { QApplication::setPalette(QApplication::style()->standardPalette()); }
    // Not copyable: a copy's destructor would reset the palette while the original still stands.
    DesktopTheme(const DesktopTheme&) = delete;
    DesktopTheme& operator=(const DesktopTheme&) = delete;
};

// The colour farthest from `background` within `area`: a mark's colour.
QColor farthestFrom(const QImage& image, const QRect& area, const QColor& background)
{
    // Starting from the background makes a uniform area return the background itself, a ratio of
    // 1; on ties the first pixel found stays, scanning rows top to bottom with both edges of the
    // area included.
    QColor farthest = background;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel(image.pixel(x, y));
            if (contrastRatio(pixel, background) > contrastRatio(farthest, background))
                farthest = pixel;
        }
    }
    return farthest;
}

std::string describe(const QColor& front, const QColor& back)
{
    return front.name().toStdString() + " on " + back.name().toStdString();
}

// The most frequent colour of `area` stands for the background, the pixel farthest from it
// for the text.
struct PaintedLabel {
    QColor background;
    QColor text;
    double contrast() const { return contrastRatio(text, background); }
};

PaintedLabel paintedLabel(const QImage& image, const QRect& area)
{
    // Counts each colour in the area, its right and bottom edges included.
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y)];
    }
    QRgb background = 0;
    int most = 0;
    // On equal counts the lower QRgb value wins, since the map is walked in ascending order and
    // only a larger count replaces the choice.
    for (const auto& [rgb, count] : counts) {
        if (count > most) {
            most = count;
            background = rgb;
        }
    }
    // The text starts as the background, so an area of one colour gives a contrast of 1; then the
    // colour farthest from the background is taken. With 60% white, 30% black and 10% grey, the
    // background is white and the text black, a ratio of 21.
    PaintedLabel label{QColor(background), QColor(background)};
    for (const auto& [rgb, count] : counts) {
        if (contrastRatio(QColor(rgb), label.background) > label.contrast())
            label.text = QColor(rgb);
    }
    return label;
}

// True as soon as any pixel of the line equals the highlight exactly.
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

class PreviewContrastTest : public testing::TestWithParam<std::tuple<StyleCase, PaletteCase>> {
  protected:
    // The theme is built from the palette parameter before the view member, so the view is made
    // under it, and it is reset only after the view is gone.
    PreviewContrastTest() : theme(std::get<1>(GetParam())) {}

    void SetUp() override
    {
        view.resize(400, 120);
        // Large enough that the strokes of the letters cover whole pixels.
        view.setFontSize(20);
        view.setColors(DefaultColorOnce, DefaultColorRepeat, DefaultColorSession,
                       DefaultColorExternal, DefaultColorFeasts);
        view.show();
        // Waits until the view is on screen, so the grabs below show its painting.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    }

    // One line of the style under test, selected or below a selected line.
    void showLine(int style, bool selected)
    {
        PreviewTree tree;
        tree.nodes = {PreviewNode{QStringLiteral("Auswahl"), nsBold, -1, 0},
                      PreviewNode{QStringLiteral("Termin HMW"), std::uint8_t(style), -1, 0}};
        // firstNode picks the selected line: 1 selects the line under test, 0 the "Auswahl" line
        // above it.
        tree.firstNode = selected ? 1 : 0;
        view.showTree(tree);
    }

    // The middle of the label: its letters, without the edges of the line.
    QRect labelArea() const
    {
        // Row 1 is the line under test. The area starts 4 pixels in from its left and top, is as
        // wide as the label's text and 8 pixels shorter: a line at (0, 30) that is 34 high gives
        // an area at (4, 34) that is 26 high.
        const QRect line = view.visualRect(view.model()->index(1, 0));
        const int textWidth = QFontMetrics(view.font()).horizontalAdvance("Termin HMW");
        return QRect(line.left() + 4, line.top() + 4, textWidth, line.height() - 8);
    }

    QImage shot()
    {
        // Converted to RGB32 so that every pixel compares as an opaque colour.
        return view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    DesktopTheme theme;
    PreviewTreeView view;
};

TEST_P(PreviewContrastTest, TextIsReadableSelectedOrNot)
{
    for (const bool selected : {false, true}) {
        SCOPED_TRACE(selected ? "selected" : "not selected");
        showLine(std::get<0>(GetParam()).style, selected);
        const QImage image = shot();
        const PaintedLabel label = paintedLabel(image, labelArea());
        EXPECT_GE(label.contrast(), 4.5)
            << label.text.name().toStdString() << " on " << label.background.name().toStdString();
        if (selected) {
            // The highlight is taken from the group the view paints with now, active or inactive;
            // finding it anywhere in the line shows the line is drawn selected.
            const QColor highlight = view.palette().color(
                view.isActiveWindow() ? QPalette::Active : QPalette::Inactive, QPalette::Highlight);
            EXPECT_TRUE(
                showsHighlight(image, view.visualRect(view.model()->index(1, 0)), highlight));
        }
    }
}

// Twelve styles times three palettes; the lambda makes names like "onceOnHoliday_dark".
INSTANTIATE_TEST_SUITE_P(
    EveryStyle, PreviewContrastTest,
    testing::Combine(testing::Values(StyleCase{"plain", 0}, StyleCase{"bold", nsBold},
                                     StyleCase{"holiday", nsBold | nsHoliday},
                                     StyleCase{"external", nsExternal},
                                     StyleCase{"holidayFromAnotherFile", nsHoliday | nsExternal},
                                     StyleCase{"once", nsOnce}, StyleCase{"repeat", nsRepeat},
                                     StyleCase{"session", nsSession},
                                     StyleCase{"onceOnHoliday", nsOnce | nsHoliday},
                                     StyleCase{"onceOnExternal", nsOnce | nsExternal},
                                     StyleCase{"repeatOnExternal", nsRepeat | nsExternal},
                                     StyleCase{"sessionOnHoliday", nsSession | nsHoliday}),
                     testing::ValuesIn(Palettes)),
    [](const testing::TestParamInfo<std::tuple<StyleCase, PaletteCase>>& info) {
        return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

// ---- the calendar ---------------------------------------------------------------------------

struct MarkCase {
    const char* name;
    TMarkTypeSet marks;
};

// Case i is marked on day i + 1 of March 2024, so the twelve cases take days 1 to 12; the last
// case is built from raw bits.
const MarkCase MarkCases[] = {
    {"plain", {}},
    {"yearly", mtAlways},
    {"once", mtOnce},
    {"repeat", mtRepeat},
    {"session", mtSession},
    {"holiday", mtPublicHoliday},
    {"external", mtExternal},
    {"holidayFromAnotherFile", TMarkTypeSet(mtPublicHoliday) | mtExternal},
    {"onceOnHoliday", TMarkTypeSet(mtOnce) | mtPublicHoliday},
    {"repeatOnExternal", TMarkTypeSet(mtRepeat) | mtExternal},
    {"sessionOnHoliday", TMarkTypeSet(mtSession) | mtPublicHoliday},
    {"everything", TMarkTypeSet::fromBits(0x7E)},
};

class CalendarContrastTest : public testing::TestWithParam<PaletteCase> {
  protected:
    // theme comes before clock and calendar, and calendar is given the clock that is built just
    // before it.
    CalendarContrastTest() : theme(GetParam()), calendar(clock) {}

    void SetUp() override
    {
        // The clock and the shown date are the 28th, the cell the test calls selected, clear of
        // the marked days 1 to 12.
        clock.set(DateTime::fromDay(dayNumber(2024, 3, 28), 12 * 60));
        calendar.setStartOfWeek(std::chrono::Monday);
        // Large enough that the strokes of the numbers cover whole pixels.
        calendar.setFont(QFont(QStringLiteral("Arial"), 20));
        // Sized after the font is set, so that the cells fit the larger numbers.
        calendar.resize(calendar.sizeHint());
        calendar.setCalendarDate(dayNumber(2024, 3, 28));
        for (std::size_t i = 0; i < std::size(MarkCases); ++i)
            calendar.SetMark(int(i) + 1, 3, 2024, MarkCases[i].marks);
        calendar.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&calendar));
        // Grabbed once; every check of a test reads this image.
        image = calendar.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    QRect cellOfDay(int day) const { return testing_support::cellOfDay(calendar, day); }

    // The caption in the middle of the cell, clear of the ring and the bars.
    PaintedLabel caption(const QRect& cell) const
    {
        QFont bold = calendar.font();
        bold.setBold(true);
        const QFontMetrics metrics(bold);
        // As wide as "88" in bold and as high as the ascent, centred in the cell: a cell centred
        // at (50, 40) with "88" 24 wide and an ascent of 19 gives the area (38, 31, 24, 19).
        const QSize text(metrics.horizontalAdvance(QStringLiteral("88")), metrics.ascent());
        const QRect area(cell.center() - QPoint(text.width() / 2, text.height() / 2), text);
        return paintedLabel(image, area);
    }

    void expectReadable(const QRect& cell, const char* what) const
    {
        const PaintedLabel label = caption(cell);
        EXPECT_GE(label.contrast(), 4.5) << what << ": " << describe(label.text, label.background);
    }

    void expectVisibleMark(const QRect& area, const QColor& background, const char* what) const
    {
        // The mark's colour is the pixel farthest from the fill; marks need 3:1, less than the
        // 4.5:1 that text needs.
        const QColor mark = farthestFrom(image, area, background);
        EXPECT_GE(contrastRatio(mark, background), 3.0)
            << what << ": " << describe(mark, background);
    }

    DesktopTheme theme;
    ManualClock clock;
    TMarkCalendar calendar;
    QImage image;
};

TEST_P(CalendarContrastTest, NumbersAreReadableOnEveryFill)
{
    for (std::size_t i = 0; i < std::size(MarkCases); ++i)
        expectReadable(cellOfDay(int(i) + 1), MarkCases[i].name);
    // Besides days 1 to 12, the cells the test names heading and week number, and the selected
    // 28th.
    expectReadable(calendar.cellRect(1, 0), "heading");
    expectReadable(calendar.cellRect(0, 1), "week number");
    expectReadable(cellOfDay(28), "selected");
}

TEST_P(CalendarContrastTest, MarksStandOutFromWhatTheyLieOn)
{
    for (std::size_t i = 0; i < std::size(MarkCases); ++i) {
        const TMarkTypeSet marks = MarkCases[i].marks;
        const QRect cell = cellOfDay(int(i) + 1);
        // The fill is the most frequent colour in the cell's middle, the background its number is
        // measured on.
        const QColor fill = caption(cell).background;
        const int middle = cell.center().x();
        // Each mark is looked for where the test expects it: a 4 by 4 square just above the cell's
        // bottom for repeat, just below its top for session, and a 3 by 3 square at the left edge,
        // at mid-height, for once.
        if (marks.contains(mtRepeat))
            expectVisibleMark(QRect(middle - 2, cell.bottom() - 3, 4, 4), fill, MarkCases[i].name);
        if (marks.contains(mtSession))
            expectVisibleMark(QRect(middle - 2, cell.top() + 1, 4, 4), fill, MarkCases[i].name);
        if (marks.contains(mtOnce)) {
            const QRect leftOfRing(cell.left(), cell.center().y() - 1, 3, 3);
            expectVisibleMark(leftOfRing, fill, MarkCases[i].name);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryTheme, CalendarContrastTest, testing::ValuesIn(Palettes),
                         paletteName);

// ---- texts in the colours of the highlight and of links ---------------------------------------

class WindowContrastTest : public testing_support::WindowFixture,
                           public testing::WithParamInterface<PaletteCase> {
  protected:
    // theme is built after the base fixture but before SetUp, so the window opened there is made
    // under it.
    WindowContrastTest() : theme(GetParam()) {}

    void SetUp() override
    {
        WindowFixture::SetUp();
        testing_support::writeAll(programDir + "Pindor.ini", "10.05.2012! Heute im Plan\r\n");
        // PDRStart.ini gets a [Sun] section with Longitude and Latitude written with decimal
        // commas.
        testing_support::writeAll(programDir + "PDRStart.ini",
                                  "[Sun]\r\nLongitude=8,6821\r\nLatitude=50,1109\r\n");
        open();
    }

    void show(const char* tab)
    {
        child<QTabWidget>("PC")->setCurrentWidget(child<QWidget>(tab));
        QApplication::processEvents();
    }

    // The widget as the window paints it, on what lies behind it.
    QImage painted(const QWidget* widget)
    {
        // mapTo gives the widget's top-left in window coordinates, and the window's grab of that
        // area includes what its parents paint there.
        const QRect inWindow(widget->mapTo(window.get(), QPoint(0, 0)), widget->size());
        return window->grab(inWindow).toImage().convertToFormat(QImage::Format_RGB32);
    }

    // A text in a font large enough that its strokes cover whole pixels.
    void expectReadable(const char* name)
    {
        auto* widget = child<QWidget>(name);
        widget->setFont(QFont(QStringLiteral("Arial"), 20));
        // adjustSize lets the widget grow to the larger font before it is painted.
        widget->adjustSize();
        QApplication::processEvents();
        const QImage image = painted(widget);
        // The 2-pixel inset leaves the widget's outermost pixels out of the count.
        const PaintedLabel label = paintedLabel(image, image.rect().adjusted(2, 2, -2, -2));
        EXPECT_GE(label.contrast(), 4.5) << name << ": " << describe(label.text, label.background);
    }

    DesktopTheme theme;
};

TEST_P(WindowContrastTest, DayOfTheYearAndTheRightsNotice)
{
    show("pcTermine");
    expectReadable("TagDesJahres");
    expectReadable("RestTageJahr");
    expectReadable("lbCopyright");
}

TEST_P(WindowContrastTest, TipAndHintOfTheEntryForm)
{
    show("pcNeu");
    child<QComboBox>("ComboArt")->setCurrentIndex(1);
    QApplication::processEvents();
    // Guards that the chosen entry gives Tipp a text; an empty label would leave nothing to
    // measure.
    ASSERT_FALSE(child<QLabel>("Tipp")->text().isEmpty());
    expectReadable("Tipp");
    // LBHint is given a text here so that there is one to measure.
    child<QLabel>("LBHint")->setText(QStringLiteral("Gültiges Datum erforderlich!"));
    expectReadable("LBHint");
}

TEST_P(WindowContrastTest, AFailedHelpSearch)
{
    show("pcHilfe");
    auto* search = child<QLineEdit>("HilfeSuchText");
    search->setFocus();
    // Letters expected not to be found, so the box shows the failure look whose colours are
    // measured.
    QTest::keyClicks(search, QStringLiteral("qqq"));
    expectReadable("HilfeSuchText");
}

// The help's text and its links, on the window's colour.
TEST_P(WindowContrastTest, TheHelpsTextAndLinks)
{
    show("pcHilfe");
    auto* viewer = child<QTextBrowser>("HilfeHTML");
    viewer->setFont(QFont(QStringLiteral("Arial"), 20));
    QApplication::processEvents();
    // The first link in view, and the plain text just before it.
    std::optional<QTextFragment> link;
    for (QTextBlock block = viewer->document()->begin(); block.isValid() && !link;
         block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            // Takes the first link with a target and more than three characters, so the positions
            // 0 to 3 measured below lie within it; the outer loop stops once one is found.
            if (it.fragment().charFormat().isAnchor() &&
                !it.fragment().charFormat().anchorHref().isEmpty() && it.fragment().length() > 3) {
                link = it.fragment();
                break;
            }
        }
    }
    ASSERT_TRUE(link);
    QTextCursor cursor(viewer->document());
    cursor.setPosition(link->position());
    viewer->setTextCursor(cursor);
    // Scrolls the link into view, so that its cursor rectangles lie in the painted viewport.
    viewer->ensureCursorVisible();
    QApplication::processEvents();
    const QRect start = viewer->cursorRect(cursor);
    cursor.setPosition(link->position() + 3);
    const QRect end = viewer->cursorRect(cursor);
    const QImage image = painted(viewer->viewport());
    // The union of the cursor rectangles at the link's start and three characters on spans its
    // first three letters; inset by 2 pixels, it measures the link's colour on its background.
    const PaintedLabel linkText = paintedLabel(image, start.united(end).adjusted(2, 2, -2, -2));
    EXPECT_GE(linkText.contrast(), 4.5) << describe(linkText.text, linkText.background);
    // The full width of the link's line, whose most frequent colour is the viewer's background;
    // its farthest colour may be plain text or the link, and either must reach 4.5:1.
    const QRect line(0, start.top(), viewer->viewport()->width(), start.height());
    const PaintedLabel text = paintedLabel(image, line.adjusted(2, 2, -2, -2));
    EXPECT_GE(text.contrast(), 4.5) << describe(text.text, text.background);
}

TEST_P(WindowContrastTest, AWrongConfigurationFieldAndItsHint)
{
    show("pcKonfiguration");
    child<QToolBox>("kfPanels")->setCurrentIndex(0);  // "Vorschauliste"
    auto* field = child<QLineEdit>("kfFontSize");
    // 200 is typed into kfFontSize and confirmed with Return, after which the field's frame and
    // kfFontSizeHint are measured.
    field->setText(QStringLiteral("200"));
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Return);
    QApplication::processEvents();
    const QImage image = painted(field);
    const QColor base = field->palette().color(QPalette::Base);
    // The frame runs along the field's edges.
    const QColor frame = farthestFrom(image, QRect(0, image.height() / 2, 2, 1), base);
    EXPECT_GE(contrastRatio(frame, base), 3.0) << describe(frame, base);
    expectReadable("kfFontSizeHint");
}

TEST_P(WindowContrastTest, TheRangeOnTheMonthTrackBar)
{
    show("pcTermine");
    auto* track = child<MonthTrackBar>("MonatTrackBar");
    const QImage image = painted(track);
    const QColor base = track->palette().color(QPalette::Base);
    // The middle of the band, away from the handle.
    const QRect band = track->selectionBandRect();
    ASSERT_FALSE(band.isEmpty());
    // One pixel in from the band's left end, at its middle height.
    const QColor fill(image.pixel(band.left() + 1, band.center().y()));
    EXPECT_GE(contrastRatio(fill, base), 3.0) << describe(fill, base);
}

INSTANTIATE_TEST_SUITE_P(EveryTheme, WindowContrastTest, testing::ValuesIn(Palettes), paletteName);

TEST(Contrast, RatioOfTheCommonMeasure)
{
    // Black on white is the largest ratio, 21; pure red on white gives 4, and equal colours give
    // 1.
    EXPECT_NEAR(contrastRatio(Qt::black, Qt::white), 21.0, 0.01);
    EXPECT_NEAR(contrastRatio(QColor(0xFF, 0, 0), Qt::white), 4.0, 0.01);
    EXPECT_DOUBLE_EQ(contrastRatio(Qt::gray, Qt::gray), 1.0);
}

TEST(Contrast, MovesAColourJustFarEnough)
{
    const QColor red(0xFF, 0, 0);
    // Red is moved only as far as needed: to at least 4.5 but under 4.7, and it stays mostly red.
    // Black on white already passes and is returned unchanged, and white asked for 7 against mid
    // grey ends as black.
    const QColor readable = withContrast(red, Qt::white, 4.5);
    EXPECT_GE(contrastRatio(readable, Qt::white), 4.5);
    EXPECT_LT(contrastRatio(readable, Qt::white), 4.7);
    EXPECT_GT(readable.red(), 200);  // still red
    EXPECT_EQ(withContrast(Qt::black, Qt::white, 4.5), QColor(Qt::black));
    EXPECT_EQ(withContrast(Qt::white, QColor(0x80, 0x80, 0x80), 7), QColor(Qt::black));
}

}  // namespace

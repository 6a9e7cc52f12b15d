// The window on a screen lower than its contents: scale factor 2 on a 1280 x 720 screen leaves
// 640 x 360 logical pixels. The views shrink or scroll; the footer and the status bar stay on the
// screen and within reach, and no page is squeezed until its controls overlap.
#include "support/scaledscreen.h"
#include "support/windowfixture.h"

#include <QAbstractButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>

using namespace pindor;
using testing_support::WindowFixture;
using testing_support::writeAll;

namespace {

// Before the application is created by the test environment.
const bool SmallScreen = testing_support::useScaledScreen("1280x720");

class SmallScreenTest : public WindowFixture {
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(SmallScreen);
        WindowFixture::SetUp();
        clock.set(DateTime::fromDay(dayNumber(2026, 12, 12), 12 * 60));
        writeAll(programDir + "Pindor.ini", "13.12.2026! Termin\r\n");
        writeAll(programDir + "PDRStart.ini", "[Start]\r\n");
    }
};

// Whether a click at the middle of `widget` reaches it: inside the window and not covered.
bool reachable(const QWidget& window, const QWidget* widget)
{
    const QRect inWindow(widget->mapTo(&window, QPoint(0, 0)), widget->size());
    return widget->isVisible() && window.rect().contains(inWindow) &&
           window.childAt(inWindow.center()) == widget;
}

// Whether all of `widget` shows in the scroll area's visible part.
bool shownWhole(const QScrollArea& area, const QWidget* widget)
{
    return area.viewport()->rect().contains(
        QRect(widget->mapTo(area.viewport(), QPoint(0, 0)), widget->size()));
}

TEST_F(SmallScreenTest, EveryTabFitsWithTheFooterAndStatusBarInReach)
{
    TTermine& w = create();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QApplication::processEvents();
    const QRect available = w.screen()->availableGeometry();
    ASSERT_EQ(available.size(), QSize(640, 360));
    EXPECT_TRUE(available.contains(w.frameGeometry())) << w.frameGeometry().height();

    auto* tabs = w.findChild<QTabWidget*>("PC");
    auto* close = w.findChild<QAbstractButton*>("Schliessen");
    ASSERT_NE(close, nullptr);
    for (int page = 0; page < tabs->count(); ++page) {
        tabs->setCurrentIndex(page);
        QApplication::processEvents();
        // A page squeezed below its minimum draws its controls over each other.
        const QWidget* shown = tabs->currentWidget();
        EXPECT_GE(shown->height(), shown->minimumSizeHint().height())
            << tabs->tabText(page).toStdString();
        for (const QAbstractButton* button :
             close->parentWidget()->findChildren<QAbstractButton*>())
            EXPECT_TRUE(reachable(w, button))
                << tabs->tabText(page).toStdString() << ": " << button->text().toStdString();
        EXPECT_TRUE(
            w.rect().contains(QRect(w.statusBar()->mapTo(&w, QPoint(0, 0)), w.statusBar()->size())))
            << tabs->tabText(page).toStdString();
    }
}

// The calendar column is higher than the page: it scrolls, its controls one below the other.
TEST_F(SmallScreenTest, CalendarColumnScrollsInsteadOfOverlapping)
{
    TTermine& w = create();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QApplication::processEvents();

    auto* calendar = w.findChild<QWidget*>("Calendar1");
    auto* back = w.findChild<QWidget*>("BZurueck");
    auto* area = w.findChild<QScrollArea*>("CalendarColumn");
    ASSERT_NE(area, nullptr);
    const QWidget* column = area->widget();
    EXPECT_LE(calendar->mapTo(column, QPoint(0, calendar->height())).y(),
              back->mapTo(column, QPoint(0, 0)).y());
    EXPECT_EQ(calendar->size(), QSize(198, 171));
    EXPECT_TRUE(area->verticalScrollBar()->isVisible());
    // The whole width of the column shows beside the scroll bar.
    EXPECT_GE(area->viewport()->width(), column->minimumSizeHint().width());

    area->ensureWidgetVisible(w.findChild<QWidget*>("lbCopyright"));
    QApplication::processEvents();
    EXPECT_TRUE(reachable(w, w.findChild<QWidget*>("lbCopyright")));
    area->ensureWidgetVisible(calendar);
    QApplication::processEvents();
    EXPECT_TRUE(reachable(w, calendar));
}

// The tab key goes from the tree to the calendar, and the column scrolls it into view.
TEST_F(SmallScreenTest, TabKeyScrollsTheCalendarIntoView)
{
    TTermine& w = create();
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QApplication::processEvents();
    auto* area = w.findChild<QScrollArea*>("CalendarColumn");
    auto* calendar = w.findChild<QWidget*>("Calendar1");
    auto* tree = w.findChild<QWidget*>("TreeErgebnis");
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    QApplication::processEvents();
    ASSERT_FALSE(shownWhole(*area, calendar));

    tree->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(tree, Qt::Key_Tab);
    QApplication::processEvents();

    EXPECT_TRUE(calendar->hasFocus());
    EXPECT_TRUE(shownWhole(*area, calendar));
}

}  // namespace

// The window on a screen lower than its contents: scale factor 2 on a 1280 x 720 screen leaves
// 640 x 360 logical pixels. The views shrink or scroll; the footer and the status bar stay on the
// screen and within reach, and no page is squeezed until its controls overlap.
#include "calendar/dates.h"
#include "support/files.h"
#include "support/manualclock.h"
#include "support/qtapplicationenvironment.h"
#include "support/recordingeffects.h"
#include "support/recordingfiledialogs.h"
#include "support/recordingprocesslauncher.h"
#include "support/windowprobes.h"
#include "ui/ttermine.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace pindor;
using testing_support::IgnoredUrls;
using testing_support::writeAll;

namespace {

// Before the application is created by the test environment.
const bool SmallScreen = [] {
    qputenv("QT_SCALE_FACTOR", "2");
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" PINDOR_TEST_DATA "/screens/1280x720.json");
    return true;
}();

class SmallScreenTest : public testing::Test {
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(SmallScreen);
        ASSERT_TRUE(dir.isValid());
        programDir = dir.path() + '/';
        clock.set(DateTime::fromDay(dayNumber(2026, 12, 12), 12 * 60));
        writeAll(programDir + "Pindor.ini", "13.12.2026! Termin\r\n");
        writeAll(programDir + "PDRStart.ini", "[Start]\r\n");
    }

    QTemporaryDir dir;
    QString programDir;
    ManualClock clock;
    ManualTicks ticks;
    RecordingSounds sounds;
    RecordingMessageBoxes messages;
    IgnoredUrls urls;
    RecordingFileDialogs fileDialogs;
    RecordingProcessLauncher launcher;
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
    TTermine window({clock, ticks, sounds, messages, urls, fileDialogs, launcher, programDir});
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QApplication::processEvents();
    const QRect available = window.screen()->availableGeometry();
    ASSERT_EQ(available.size(), QSize(640, 360));
    EXPECT_TRUE(available.contains(window.frameGeometry())) << window.frameGeometry().height();

    auto* tabs = window.findChild<QTabWidget*>("PC");
    auto* close = window.findChild<QAbstractButton*>("Schliessen");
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
            EXPECT_TRUE(reachable(window, button))
                << tabs->tabText(page).toStdString() << ": " << button->text().toStdString();
        EXPECT_TRUE(window.rect().contains(
            QRect(window.statusBar()->mapTo(&window, QPoint(0, 0)), window.statusBar()->size())))
            << tabs->tabText(page).toStdString();
    }
}

// The calendar column is higher than the page: it scrolls, its controls one below the other.
TEST_F(SmallScreenTest, CalendarColumnScrollsInsteadOfOverlapping)
{
    TTermine window({clock, ticks, sounds, messages, urls, fileDialogs, launcher, programDir});
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QApplication::processEvents();

    auto* calendar = window.findChild<QWidget*>("Calendar1");
    auto* back = window.findChild<QWidget*>("BZurueck");
    auto* area = window.findChild<QScrollArea*>("CalendarColumn");
    ASSERT_NE(area, nullptr);
    const QWidget* column = area->widget();
    EXPECT_LE(calendar->mapTo(column, QPoint(0, calendar->height())).y(),
              back->mapTo(column, QPoint(0, 0)).y());
    EXPECT_EQ(calendar->size(), QSize(198, 171));
    EXPECT_TRUE(area->verticalScrollBar()->isVisible());
    // The whole width of the column shows beside the scroll bar.
    EXPECT_GE(area->viewport()->width(), column->minimumSizeHint().width());

    area->ensureWidgetVisible(window.findChild<QWidget*>("lbCopyright"));
    QApplication::processEvents();
    EXPECT_TRUE(reachable(window, window.findChild<QWidget*>("lbCopyright")));
    area->ensureWidgetVisible(calendar);
    QApplication::processEvents();
    EXPECT_TRUE(reachable(window, calendar));
}

// The tab key goes from the tree to the calendar, and the column scrolls it into view.
TEST_F(SmallScreenTest, TabKeyScrollsTheCalendarIntoView)
{
    TTermine window({clock, ticks, sounds, messages, urls, fileDialogs, launcher, programDir});
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QApplication::processEvents();
    auto* area = window.findChild<QScrollArea*>("CalendarColumn");
    auto* calendar = window.findChild<QWidget*>("Calendar1");
    auto* tree = window.findChild<QWidget*>("TreeErgebnis");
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

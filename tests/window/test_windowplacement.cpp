// The window opens inside the available screen area: the placement rules on their own, and the
// real window at scale factor 2 on a 1280 x 900 screen (640 x 450 logical pixels), where even the
// smallest designed window does not fit.
#include "support/scaledscreen.h"
#include "support/windowfixture.h"
#include "window/windowplacement.h"

#include <QLineEdit>
#include <QScreen>
#include <QTabWidget>
#include <QTest>

using namespace pindor;
using testing_support::WindowFixture;
using testing_support::writeAll;

namespace {

// Before the application is created by the test environment.
const bool ScaledScreen = testing_support::useScaledScreen("1280x900");

const QRect Area(0, 0, 640, 450);
const QSize Minimum(540, 500);

TEST(WindowPlacement, StoredGeometryInsideTheAreaIsKept)
{
    EXPECT_EQ(initialWindowRect({600, 400, 20, 30}, QSize(540, 300), Area),
              QRect(20, 30, 600, 400));
}

TEST(WindowPlacement, WithoutStoredGeometryTheWindowIsCentred)
{
    EXPECT_EQ(initialWindowRect({}, QSize(540, 300), Area), QRect(50, 75, 540, 300));
}

TEST(WindowPlacement, TooLargeOrOutsideIsShrunkAndMovedIn)
{
    EXPECT_EQ(initialWindowRect({900, 700, -50, -30}, Minimum, Area), QRect(0, 0, 640, 450));
    EXPECT_EQ(initialWindowRect({540, 300, 2000, 1000}, Minimum, Area), QRect(100, 0, 540, 450));
    EXPECT_EQ(fittedInto(QRect(-10, 420, 100, 50), Area), QRect(0, 400, 100, 50));
}

// The frame counts: a title bar of 20 above a window that fills the area's height moves the
// window down by 20 and takes 20 off its height.
TEST(WindowPlacement, FrameIsFittedNotOnlyTheClientArea)
{
    const QMargins frame(1, 20, 1, 1);
    EXPECT_EQ(clientRectInside(QRect(50, 0, 540, 450), frame, Area), QRect(50, 20, 540, 429));
    EXPECT_EQ(clientRectInside(QRect(50, 20, 540, 429), frame, Area), QRect(50, 20, 540, 429));
    EXPECT_EQ(clientRectInside(QRect(0, 0, 700, 300), frame, Area), QRect(1, 20, 638, 300));
    EXPECT_EQ(clientRectInside(QRect(200, 300, 400, 200), {}, Area), QRect(200, 250, 400, 200));
}

class ScaledWindowTest : public WindowFixture, public testing::WithParamInterface<QByteArray> {
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(ScaledScreen);
        WindowFixture::SetUp();
        clock.set(DateTime::fromDay(dayNumber(2026, 12, 12), 12 * 60));
        writeAll(programDir + "Pindor.ini", "13.12.2026! Termin\r\n");
        writeAll(programDir + "PDRStart.ini", "[Start]\r\n" + GetParam());
    }
};

TEST_P(ScaledWindowTest, OpensInsideTheAvailableArea)
{
    TTermine& w = create();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QApplication::processEvents();
    const QRect available = w.screen()->availableGeometry();
    ASSERT_EQ(available.size(), QSize(640, 450));
    EXPECT_TRUE(available.contains(w.frameGeometry()))
        << w.frameGeometry().x() << "," << w.frameGeometry().y() << " " << w.frameGeometry().width()
        << "x" << w.frameGeometry().height();
}

// The search row of the help keeps room for a word in its box, the other controls beside it
// whole and apart, in the smallest window the screen leaves.
TEST_P(ScaledWindowTest, HelpSearchBoxKeepsRoomForAWord)
{
    TTermine& w = create();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    auto* tabs = w.findChild<QTabWidget*>("PC");
    tabs->setCurrentWidget(w.findChild<QWidget*>("pcHilfe"));
    QApplication::processEvents();
    auto* search = w.findChild<QLineEdit*>("HilfeSuchText");
    EXPECT_GE(search->width(), 8 * search->fontMetrics().averageCharWidth());
    const QWidget* row = search->parentWidget();
    QRect previous;
    for (const char* name : {"lbh1", "HilfeSuchText", "HilfeSchreibAchtung", "Hilfesuchehoch",
                             "hlpback", "hlpNext", "btInhalt", "hfonttrack"}) {
        const auto* control = row->findChild<QWidget*>(name);
        ASSERT_NE(control, nullptr) << name;
        EXPECT_GE(control->width(), control->minimumSizeHint().width()) << name;
        EXPECT_TRUE(row->rect().contains(control->geometry())) << name;
        EXPECT_FALSE(control->geometry().intersects(previous)) << name;
        previous = control->geometry();
    }
}

INSTANTIATE_TEST_SUITE_P(StoredGeometry, ScaledWindowTest,
                         testing::Values(QByteArray(""),
                                         QByteArray("WW=1000\r\nWH=800\r\nWL=-40\r\nWT=-30\r\n"),
                                         QByteArray("WW=540\r\nWH=500\r\nWL=600\r\nWT=400\r\n")));

}  // namespace

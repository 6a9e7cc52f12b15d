// The window under a real window manager: Openbox on an X server of 1280 x 900 pixels, at scale
// factor 2 (640 x 450 logical pixels). The manager frames the window only after it is shown, and
// reports the frame when it likes; once it has, the frame, title bar included, lies inside the
// available area on every tab, and the status bar is on the screen. Run by
// run_under_openbox.sh, which starts the X server and the manager.
#include "support/windowfixture.h"

#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QWindow>

using namespace pindor;
using testing_support::WindowFixture;
using testing_support::writeAll;

namespace {

constexpr int FramingTimeoutMs = 10000;

struct StoredGeometryCase {
    const char* name;
    QByteArray settings;
};

class FramedWindowTest : public WindowFixture,
                         public testing::WithParamInterface<StoredGeometryCase> {
  protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");
        WindowFixture::SetUp();
        clock.set(DateTime::fromDay(dayNumber(2026, 12, 12), 12 * 60));
        writeAll(programDir + "Pindor.ini", "13.12.2026! Termin\r\n");
        writeAll(programDir + "PDRStart.ini", "[Start]\r\n" + GetParam().settings);
    }

    // Waits until the window manager has framed the window and the window had the time to
    // answer; false when no frame came.
    bool waitForFrame(QWindow* handle)
    {
        for (int waited = 0; waited < FramingTimeoutMs; waited += 50) {
            if (handle->frameMargins().top() > 0) {
                QTest::qWait(500);
                return true;
            }
            QTest::qWait(50);
        }
        return false;
    }
};

TEST_P(FramedWindowTest, FrameAndStatusBarInsideTheAvailableArea)
{
    TTermine& w = create();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    ASSERT_TRUE(waitForFrame(w.windowHandle())) << "no window manager framed the window";
    const QRect available = w.screen()->availableGeometry();
    ASSERT_EQ(available.size(), QSize(640, 450));

    auto* tabs = w.findChild<QTabWidget*>("PC");
    for (int page = 0; page < tabs->count(); ++page) {
        tabs->setCurrentIndex(page);
        QTest::qWait(100);
        const QRect frame = w.windowHandle()->frameGeometry();
        EXPECT_TRUE(available.contains(frame))
            << tabs->tabText(page).toStdString() << ": frame " << frame.x() << "," << frame.y()
            << " " << frame.width() << "x" << frame.height();
        const QRect statusBar(w.statusBar()->mapToGlobal(QPoint(0, 0)), w.statusBar()->size());
        EXPECT_TRUE(available.contains(statusBar))
            << tabs->tabText(page).toStdString() << ": status bar ends at " << statusBar.bottom();
    }
}

INSTANTIATE_TEST_SUITE_P(
    StoredGeometry, FramedWindowTest,
    testing::Values(
        StoredGeometryCase{"NoStoredGeometry", ""},
        StoredGeometryCase{"LargerThanTheScreen", "WW=1000\r\nWH=800\r\nWL=0\r\nWT=0\r\n"},
        StoredGeometryCase{"AtTheBottomRight", "WW=540\r\nWH=500\r\nWL=600\r\nWT=400\r\n"}),
    [](const testing::TestParamInfo<StoredGeometryCase>& info) { return info.param.name; });

}  // namespace

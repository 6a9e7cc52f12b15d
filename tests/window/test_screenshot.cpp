// A picture of the window on request: PINDOR_SCREENSHOT names the file, the program saves the
// window there and ends its event loop. PINDOR_END_WHEN_PAINTED ends it after the next paint.
#include "support/qtapplicationenvironment.h"
#include "window/screenshot.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

using namespace pindor;

namespace {

TEST(Screenshot, SavesTheWindowAndEndsTheEventLoop)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("fenster.png");
    // The variable is set before scheduleScreenshotIfRequested is called. It is cleared after the
    // loop ends so that the tests after this one do not pick it up.
    qputenv(ScreenshotVariable, path.toLocal8Bit());

    QLabel window("Pindor");
    // A solid background lets the pixel check at (5, 5) prove that the saved picture shows the
    // window's content.
    window.setStyleSheet("background: rgb(10, 200, 30)");
    window.resize(200, 120);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    scheduleScreenshotIfRequested(&window);
    // exec returns only when the scheduled screenshot ends the event loop.
    const int exitCode = QApplication::exec();
    qunsetenv(ScreenshotVariable);

    EXPECT_EQ(exitCode, 0);
    const QImage picture(path);
    ASSERT_FALSE(picture.isNull());
    // The picture is saved in device pixels: at a ratio of 2, a 200 x 120 window gives 400 x 240.
    EXPECT_EQ(picture.size(), window.size() * window.devicePixelRatio());
    EXPECT_EQ(picture.pixelColor(5, 5), QColor(10, 200, 30));
}

// Counts its paints.
class PaintedLabel : public QLabel {
  public:
    using QLabel::QLabel;
    int paints = 0;

  protected:
    void paintEvent(QPaintEvent* event) override
    {
        ++paints;
        QLabel::paintEvent(event);
    }
};

TEST(Screenshot, EndsTheEventLoopOnceTheWindowHasPaintedWhenAsked)
{
    qputenv(EndWhenPaintedVariable, "1");
    PaintedLabel window("Pindor");
    window.resize(200, 120);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Paints are counted before scheduling, so exactly one more paint shows that the loop ended
    // right after the next paint.
    const int paintsBefore = window.paints;

    scheduleScreenshotIfRequested(&window);
    const int exitCode = QApplication::exec();
    qunsetenv(EndWhenPaintedVariable);

    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(window.paints, paintsBefore + 1);
}

}  // namespace

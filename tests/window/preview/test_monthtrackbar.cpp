// The month track bar paints a band from −1 to +1 months, wherever the handle stands, and no
// fill from the left end to the handle.
#include "support/qtapplicationenvironment.h"
#include "window/preview/monthtrackbar.h"

#include <gtest/gtest.h>
#include <QImage>

using namespace pindor;

namespace {

struct PaintedBar {
    QImage image;
    QRect band;
    QColor highlight;
};

PaintedBar paintedBar(int minimum, int maximum, int value)
{
    MonthTrackBar bar;
    bar.setRange(minimum, maximum);
    bar.setTickPosition(QSlider::TicksAbove);
    bar.setValue(value);
    bar.resize(200, 32);
    return {bar.grab().toImage(), bar.selectionBandRect(),
            bar.palette().color(QPalette::Highlight)};
}

bool isHighlight(const PaintedBar& bar, int x)
{
    return bar.image.pixelColor(x, bar.band.center().y()) == bar.highlight;
}

TEST(MonthTrackBar, BandRunsFromMinusOneToPlusOne)
{
    MonthTrackBar bar;
    EXPECT_EQ(bar.SelStart(), -1);
    EXPECT_EQ(bar.SelEnd(), 1);
}

TEST(MonthTrackBar, BandIsPaintedAroundTheMiddleWhereverTheHandleStands)
{
    for (const int value : {-6, 6}) {
        SCOPED_TRACE(value);
        const PaintedBar bar = paintedBar(-6, 6, value);
        ASSERT_FALSE(bar.band.isEmpty());
        // The band covers a sixth of the twelve-month groove, centred.
        EXPECT_NEAR(bar.band.center().x(), 100, 3);
        EXPECT_NEAR(bar.band.width(), 200 / 6, 12);
        const int inside = value < 0 ? bar.band.right() - 2 : bar.band.left() + 2;
        EXPECT_TRUE(isHighlight(bar, inside));
        // Between the band and the far end, where a fill to the handle would be, none.
        const int outside = value < 0 ? 170 : 30;
        EXPECT_FALSE(isHighlight(bar, outside));
    }
}

}  // namespace

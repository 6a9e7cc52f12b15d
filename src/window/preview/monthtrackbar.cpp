/*
 * Paints the month slider itself: a thin groove centred on the handle's height, with the selection
 * band between the handle centres of selStart_ and selEnd_. After that, the style draws only the
 * tick marks and the handle over it. grooveRect and centreOfValue both ask the style for the
 * groove and handle rectangles, so the band lines up with where the style puts the handle.
 */
#include "window/preview/monthtrackbar.h"

#include "calendar/contrast.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>
#include <algorithm>

namespace pindor {

namespace {

constexpr int GrooveHeight = 6;

}  // namespace

MonthTrackBar::MonthTrackBar(QWidget* parent) : QSlider(Qt::Horizontal, parent) {}

// The style's groove, thinned to a line through its middle.
QRect MonthTrackBar::grooveRect() const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect groove =
        style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
    const QRect handle =
        style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    const int middle = handle.center().y();
    return QRect(groove.left(), middle - GrooveHeight / 2, groove.width(), GrooveHeight);
}

// Where the handle's centre stands at `value`.
int MonthTrackBar::centreOfValue(int value) const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect groove =
        style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
    const int handleLength =
        style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this).width();
    // The handle's centre travels only the groove's width less one handle, starting half a handle
    // in from the left edge. For example, with a groove 200 wide and a handle 20 wide, values map
    // onto 0..180 and are then moved right by left + 10.
    const int span = groove.width() - handleLength;
    return groove.left() + handleLength / 2 +
           QStyle::sliderPositionFromValue(minimum(), maximum(), value, span, option.upsideDown);
}

QRect MonthTrackBar::selectionBandRect() const
{
    // The band is clamped to the range; when it lies wholly outside it, from ends up above to and
    // nothing is painted.
    const int from = std::max(selStart_, minimum());
    const int to = std::min(selEnd_, maximum());
    if (from > to)
        return {};
    const QRect groove = grooveRect().adjusted(1, 1, -1, -1);
    // At the ends of the range the band runs to the groove's edge instead of stopping at a handle
    // centre.
    const int left = from == minimum() ? groove.left() : centreOfValue(from);
    const int right = to == maximum() ? groove.right() : centreOfValue(to);
    return QRect(QPoint(left, groove.top()), QPoint(right, groove.bottom()));
}

void MonthTrackBar::paintGroove(QPainter& painter) const
{
    const QRect groove = grooveRect();
    painter.setPen(palette().color(QPalette::Mid));
    painter.setBrush(palette().color(QPalette::Base));
    painter.drawRect(groove.adjusted(0, 0, -1, -1));
    const QRect band = selectionBandRect();
    if (!band.isEmpty())
        painter.fillRect(band, withContrast(palette().color(QPalette::Highlight),
                                            palette().color(QPalette::Base), VisibleContrast));
}

// The groove and its band are ours; the style adds the tick marks and the handle.
void MonthTrackBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintGroove(painter);
    QStyleOptionSlider option;
    initStyleOption(&option);
    // Leaving out SC_SliderGroove keeps the style from painting over the groove drawn above.
    option.subControls = QStyle::SC_SliderTickmarks | QStyle::SC_SliderHandle;
    style()->drawComplexControl(QStyle::CC_Slider, &option, &painter, this);
}

}  // namespace pindor

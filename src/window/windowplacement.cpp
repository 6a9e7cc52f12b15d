/*
 * Moves and shrinks window rectangles into a screen area; both the frame fitting and the start-up
 * placement end in fittedInto.
 */
#include "window/windowplacement.h"

#include <algorithm>

namespace pindor {

QRect fittedInto(const QRect& rect, const QRect& area)
{
    // An empty area (no screen) leaves the rectangle as it is.
    if (area.isEmpty())
        return rect;
    const QSize size = rect.size().boundedTo(area.size());
    // right() is inclusive, hence the +1: with an area from 0 to 1919 and a width of 800, left is
    // at most 1120. The size is bounded first, so the bounds never cross.
    const int left = std::clamp(rect.left(), area.left(), area.right() - size.width() + 1);
    const int top = std::clamp(rect.top(), area.top(), area.bottom() - size.height() + 1);
    return QRect(QPoint(left, top), size);
}

QRect clientRectInside(const QRect& client, const QMargins& frame, const QRect& area)
{
    return fittedInto(client.marginsAdded(frame), area).marginsRemoved(frame);
}

QRect initialWindowRect(const StoredGeometry& stored, const QSize& minimum, const QRect& available)
{
    const QSize size(std::max(stored.width.value_or(minimum.width()), minimum.width()),
                     std::max(stored.height.value_or(minimum.height()), minimum.height()));
    // Used only where no place is stored: a 600-wide window in a 1920-wide area starting at 0 gets
    // left 660.
    const QPoint centred(available.left() + (available.width() - size.width()) / 2,
                         available.top() + (available.height() - size.height()) / 2);
    const QPoint place(stored.left.value_or(centred.x()), stored.top.value_or(centred.y()));
    return fittedInto(QRect(place, size), available);
}

}  // namespace pindor

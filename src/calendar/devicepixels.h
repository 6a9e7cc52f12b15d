#pragma once

#include <QColor>
#include <QRect>

class QPainter;
class QTransform;

namespace pindor {

// At a fractional device pixel ratio (scale 1.5) a widget's edges fall between device pixels.
// A one-pixel line stroked along such an edge is rounded off or covered by the fill beside it,
// so frames are filled on the device pixels themselves, rounded as the widget's own area is.

// The device pixels a logical rectangle covers under `toDevice`: each edge rounded to the
// nearest pixel border, so that rectangles sharing an edge share no pixel and leave no gap.
QRect devicePixelsOf(const QTransform& toDevice, const QRect& logical);

// Fills every device pixel inside `outer` but outside `inner` (both in the painter's logical
// coordinates): a frame at least one device pixel wide wherever `inner` is inset by one
// logical pixel, whatever the scale and the widget's position.
void fillFrameOnDevicePixels(QPainter& painter, const QRect& outer, const QRect& inner,
                             const QColor& color);

}  // namespace pindor

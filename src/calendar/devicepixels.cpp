#include "calendar/devicepixels.h"

#include <QPainter>
#include <QRegion>
#include <QTransform>

namespace pindor {

QRect devicePixelsOf(const QTransform& toDevice, const QRect& logical)
{
    const QRectF mapped = toDevice.mapRect(QRectF(logical));
    return QRect(QPoint(qRound(mapped.left()), qRound(mapped.top())),
                 QPoint(qRound(mapped.right()) - 1, qRound(mapped.bottom()) - 1));
}

void fillFrameOnDevicePixels(QPainter& painter, const QRect& outer, const QRect& inner,
                             const QColor& color)
{
    const QTransform toDevice = painter.deviceTransform();
    // Rotated or sheared painters have no pixel grid to snap to; nothing here draws that way.
    if (toDevice.type() > QTransform::TxScale || !toDevice.isInvertible()) {
        for (const QRect& band : QRegion(outer).subtracted(QRegion(inner)))
            painter.fillRect(band, color);
        return;
    }
    const QRegion frame =
        QRegion(devicePixelsOf(toDevice, outer)).subtracted(devicePixelsOf(toDevice, inner));
    painter.save();
    // From here on one unit is one device pixel.
    painter.setWorldTransform(toDevice.inverted() * painter.worldTransform());
    for (const QRect& band : frame)
        painter.fillRect(band, color);
    painter.restore();
}

}  // namespace pindor

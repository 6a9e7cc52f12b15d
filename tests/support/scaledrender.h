#pragma once

// Pictures of a widget at a device pixel ratio such as 1.5, where its edges may fall between
// device pixels, and the device pixels that are its own.

#include <QImage>
#include <QRect>
#include <QWidget>
#include <QtMath>

namespace pindor::testing_support {

// The device pixels the logical rectangle `logical` covers at `ratio`: each edge rounded to the
// nearest pixel border.
inline QRect devicePixelsAt(const QRect& logical, qreal ratio)
{
    const QRectF r(logical.x() * ratio, logical.y() * ratio, logical.width() * ratio,
                   logical.height() * ratio);
    return QRect(QPoint(qRound(r.left()), qRound(r.top())),
                 QPoint(qRound(r.right()) - 1, qRound(r.bottom()) - 1));
}

// `window` painted at `ratio` onto a background of `background`.
inline QImage renderAt(QWidget& window, qreal ratio, QColor background = Qt::magenta)
{
    QImage image(qCeil(window.width() * ratio), qCeil(window.height() * ratio),
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(background);
    window.render(&image);
    return image;
}

// The outermost ring of device pixels of `pixels` whose colour is not `color`, as "x,y" texts;
// empty when the whole ring carries it.
inline QStringList edgePixelsNotOf(const QImage& image, const QRect& pixels, const QColor& color)
{
    QStringList wrong;
    const auto check = [&](int x, int y) {
        if ((image.pixel(x, y) & 0xFFFFFF) != (color.rgb() & 0xFFFFFF))
            wrong << QStringLiteral("%1,%2").arg(x).arg(y);
    };
    for (int x = pixels.left(); x <= pixels.right(); ++x) {
        check(x, pixels.top());
        check(x, pixels.bottom());
    }
    for (int y = pixels.top() + 1; y < pixels.bottom(); ++y) {
        check(pixels.left(), y);
        check(pixels.right(), y);
    }
    return wrong;
}

}  // namespace pindor::testing_support

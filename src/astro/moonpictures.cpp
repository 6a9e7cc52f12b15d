#include "moonpictures.h"

#include <QPainter>
#include <QPainterPath>
#include <array>

namespace pindor {

namespace {

const QColor DarkSide(40, 44, 58);
const QColor FaintOutline(120, 124, 140);
const QColor LitSide(250, 238, 176);
// Dark enough to show the round of the full moon on a light background.
const QColor LitOutline(150, 130, 60);

// Lit share of the disc of the waxing pictures 1 to 4; the waning ones mirror them.
constexpr std::array<double, 4> WaxingLitShare = {0.15, 0.35, 0.6, 0.85};

const QRectF Disc(0.5, 0.5, MoonPictureSize - 1, MoonPictureSize - 1);

QImage blankImage()
{
    QImage image(MoonPictureSize, MoonPictureSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

void paintDisc(QPainter& painter, const QColor& fill, const QColor& outline)
{
    painter.setPen(QPen(outline, 1));
    painter.setBrush(fill);
    painter.drawEllipse(Disc);
}

// The lit part when the sun shines from the right: the right half of the disc, closed by the
// terminator, half an ellipse whose width makes the lit area `share` of the disc (bulging to the
// right for a crescent, to the left past half).
QPainterPath litFromRight(double share)
{
    const QPointF centre = Disc.center();
    const double radius = Disc.width() / 2;
    const double terminator = radius * (1 - 2 * share);  // signed half-width of the ellipse
    const QRectF ellipse(centre.x() - std::abs(terminator), Disc.top(), 2 * std::abs(terminator),
                         Disc.height());
    QPainterPath path(QPointF(centre.x(), Disc.top()));
    path.arcTo(Disc, 90, -180);                              // top, right, bottom
    path.arcTo(ellipse, -90, terminator >= 0 ? 180 : -180);  // back to the top
    path.closeSubpath();
    return path;
}

QImage waxingImage(double share)
{
    QImage image = blankImage();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    paintDisc(painter, DarkSide, DarkSide);
    painter.setPen(Qt::NoPen);
    painter.setBrush(LitSide);
    painter.drawPath(litFromRight(share));
    return image;
}

QImage singleColourImage(const QColor& fill, const QColor& outline)
{
    QImage image = blankImage();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    paintDisc(painter, fill, outline);
    return image;
}

std::array<QImage, MoonPictureCount> paintAll()
{
    std::array<QImage, MoonPictureCount> images;
    images[0] = singleColourImage(DarkSide, FaintOutline);
    for (int i = 1; i <= 4; ++i) {
        images[i] = waxingImage(WaxingLitShare[i - 1]);
        images[MoonPictureCount - i] = images[i].mirrored(true, false);  // 9 mirrors 1, ...
    }
    images[5] = singleColourImage(LitSide, LitOutline);
    return images;
}

}  // namespace

QImage moonImage(int index)
{
    static const std::array<QImage, MoonPictureCount> images = paintAll();
    if (index < 0 || index >= MoonPictureCount)
        return {};
    return images[index];
}

QPixmap moonPicture(int index)
{
    const QImage image = moonImage(index);
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

}  // namespace pindor

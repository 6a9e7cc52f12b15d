/*
 * Paints two 16 x 16 pictures into transparent ARGB images with antialiasing and returns them as
 * pixmaps: a half sun on a horizon line, and a calendar sheet. Both start from transparentImage;
 * the sun's rays come from paintRays.
 */
#include "window/preview/panelpictures.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>

namespace pindor {

namespace {

constexpr int PictureSize = 16;

QImage transparentImage()
{
    QImage image(PictureSize, PictureSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

void paintRays(QPainter& painter, QPointF centre, double inner, double outer)
{
    painter.setPen(QPen(QColor(0xF0, 0x90, 0x10), 1.2, Qt::SolidLine, Qt::RoundCap));
    // There are five rays, 0 to 4, at 0, 45, 90, 135 and 180 degrees. The sine is negated because
    // y grows downwards, so the rays fan out above the centre.
    for (int ray = 0; ray <= 4; ++ray) {
        const double angle = std::numbers::pi * ray / 4;
        const QPointF direction(std::cos(angle), -std::sin(angle));
        painter.drawLine(centre + direction * inner, centre + direction * outer);
    }
}

}  // namespace

QPixmap sunDawnPicture()
{
    QImage image = transparentImage();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(8, 11);
    paintRays(painter, centre, 5, 7.5);

    QPainterPath halfSun;
    halfSun.moveTo(centre);
    // The arc from 0 to 180 degrees of the 8 x 8 circle around the centre, closed back to the
    // centre, gives the upper half disc.
    halfSun.arcTo(QRectF(centre.x() - 4, centre.y() - 4, 8, 8), 0, 180);
    halfSun.closeSubpath();
    painter.setPen(QPen(QColor(0xD0, 0x60, 0x00), 1));
    painter.setBrush(QColor(0xFF, 0xC0, 0x20));
    painter.drawPath(halfSun);

    painter.setPen(QPen(QColor(0x30, 0x50, 0x90), 1.5));
    // The horizon at y 12 lies one pixel below the sun's centre and covers the half disc's flat
    // edge.
    painter.drawLine(QPointF(0.5, 12), QPointF(15.5, 12));
    painter.end();
    return QPixmap::fromImage(image);
}

QPixmap daysOfYearPicture()
{
    QImage image = transparentImage();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF sheet(1.5, 2.5, 13, 12);
    painter.setPen(QPen(QColor(0x50, 0x50, 0x50), 1));
    painter.setBrush(Qt::white);
    painter.drawRect(sheet);
    painter.fillRect(QRectF(2, 3, 12, 3), QColor(0xC0, 0x20, 0x20));

    // Rings on top, and a few days on the sheet.
    painter.setPen(QPen(QColor(0x50, 0x50, 0x50), 1.2));
    painter.drawLine(QPointF(5, 1), QPointF(5, 4));
    painter.drawLine(QPointF(11, 1), QPointF(11, 4));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x70, 0x70, 0x70));
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 3; ++column)
            painter.drawRect(QRectF(3.5 + column * 3.5, 8 + row * 3, 2, 2));
    }
    painter.end();
    return QPixmap::fromImage(image);
}

}  // namespace pindor

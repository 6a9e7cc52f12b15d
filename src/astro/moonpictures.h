#pragma once

#include <QImage>
#include <QPixmap>

namespace pindor {

constexpr int MoonPictureCount = 10;
constexpr int MoonPictureSize = 16;

// The moon phase pictures, 16 x 16 with a transparent background: 0 new moon (a dark disc with a
// faint outline), 1 to 4 waxing (lit on the right, growing), 5 full moon, 6 to 9 waning (lit on
// the left, shrinking; 9 is the thinnest crescent). Painted once and kept. An index outside
// 0..9 gives a null image.
QImage moonImage(int index);
// The same as a pixmap for a label; needs a QGuiApplication.
QPixmap moonPicture(int index);

}  // namespace pindor

#pragma once

#include <QPixmap>

namespace pindor {

// The small fixed pictures beside the sun times and the day-of-year numbers, painted rather
// than loaded. Both need a QGuiApplication.

// ISunDawn: a sun half over the horizon, 16 x 16.
QPixmap sunDawnPicture();
// imgTageSeit: a calendar sheet, 16 x 16.
QPixmap daysOfYearPicture();

}  // namespace pindor

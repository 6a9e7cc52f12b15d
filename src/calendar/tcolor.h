#pragma once

#include <QColor>

namespace pindor {

// A colour stored as 0x00BBGGRR: red is the low byte.
QColor colorFromTColor(quint32 value);

}  // namespace pindor

#pragma once

#include <QColor>

namespace pindor {

// A colour stored as 0x00BBGGRR: red is the low byte.
QColor colorFromTColor(quint32 value);
// The other way round; the alpha channel is dropped.
quint32 tcolorFromColor(const QColor& colour);

}  // namespace pindor

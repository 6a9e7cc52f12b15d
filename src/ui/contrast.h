#pragma once

#include <QColor>

namespace pindor {

// The common accessibility measure: (L1 + 0.05) / (L2 + 0.05) of the relative luminances of two
// colours, from 1 (the same) to 21 (black on white).
double contrastRatio(const QColor& a, const QColor& b);

// `color` moved toward black or white, whichever side can reach more contrast with `other`,
// just far enough to reach `ratio`; black or white when even that is not enough. A colour that
// already reaches it comes back as it is.
QColor withContrast(const QColor& color, const QColor& other, double ratio);

}  // namespace pindor

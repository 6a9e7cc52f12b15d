#pragma once

#include <QColor>

namespace pindor {

// The common accessibility measure: (L1 + 0.05) / (L2 + 0.05) of the relative luminances of two
// colours, from 1 (the same) to 21 (black on white).
double contrastRatio(const QColor& a, const QColor& b);

// What every text reaches against what it is drawn on, and every mark (a ring, a bar, a frame).
constexpr double ReadableContrast = 4.5;
constexpr double VisibleContrast = 3.0;

// `color` moved toward black or white, whichever side can reach more contrast with `other`,
// just far enough to reach `ratio`; black or white when even that is not enough. A colour that
// already reaches it comes back as it is.
QColor withContrast(const QColor& color, const QColor& other, double ratio);

// A text colour for a fill the program chose: `preferred` (the palette's text) where it is
// readable on `fill`, else black or white, whichever is more so.
QColor textColourOn(const QColor& fill, const QColor& preferred);

}  // namespace pindor

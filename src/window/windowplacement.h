#pragma once

#include <QMargins>
#include <QRect>
#include <optional>

namespace pindor {

// The window's place as the settings store it (WW, WH, WL, WT); a missing value is not stored.
struct StoredGeometry {
    std::optional<int> width;
    std::optional<int> height;
    std::optional<int> left;
    std::optional<int> top;
};

// `rect` moved, and where it is larger shrunk, so that it lies inside `area`.
QRect fittedInto(const QRect& rect, const QRect& area);

// Where the window's own area (without the frame) goes so that its frame, `frame` around it,
// lies inside `area`: moved, and where the frame is larger than the area shrunk.
QRect clientRectInside(const QRect& client, const QMargins& frame, const QRect& area);

// The window at start: the stored size but at least `minimum`, at the stored place or else
// centred in `available`, then fitted into `available` so that the title bar, the status bar
// and the buttons are within reach.
QRect initialWindowRect(const StoredGeometry& stored, const QSize& minimum, const QRect& available);

}  // namespace pindor

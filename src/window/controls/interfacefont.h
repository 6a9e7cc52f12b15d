#pragma once

#include <QFont>

namespace pindor {

// The size the window was designed for (Arial 8 pt); the desktop's font may be larger, never
// smaller.
constexpr qreal DesignPointSize = 8;

// The font the interface starts from: the desktop's (the application's default font), at least
// DesignPointSize, so a user who enlarges the desktop's font sees the window follow.
QFont interfaceFont();

// A size the design gives for its 8 pt interface (the tree's Fontsize, the help's 10 pt), moved
// up by as much as the interface font is larger: the user's setting stays an adjustment on top
// of the desktop's size. Never below 1 pt.
qreal interfacePointSize(qreal designSize);

}  // namespace pindor

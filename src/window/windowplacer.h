#pragma once

#include "system/platformtraits.h"

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

class QMainWindow;

namespace pindor {

struct Settings;

// The main window's size and place on the screen: what the settings give at start, the smallest
// size its texts need, and its frame kept inside the screen's available area. The rules are
// windowplacement's; this applies them to the window.
class WindowPlacer {
  public:
    // `window` must outlive the placer; `designed` is the design's smallest size.
    WindowPlacer(QMainWindow& window, const PlatformTraits& platform, QSize designed);

    // The stored size and place (WW, WH, WL, WT), or maximised at the next activation.
    void applySettings(const Settings& settings);
    // The window is maximised at its activation where the settings ask for it; once.
    void maximizeIfPending();
    // The design's smallest size, or larger where the font needs it for every text to show.
    QSize smallestSize() const;
    // The smallest size again after the desktop's font changed, within the screen.
    void followFont();
    // The frame's place on the screen; empty where the platform cannot tell it (Wayland).
    std::optional<QPoint> knownPosition() const;
    // The place the configuration shows: the known one, else the one the settings gave (the
    // stored one, else where the window opened).
    QPoint shownPosition() const { return knownPosition().value_or(placedAt_); }
    void keepOnScreen();
    // For each new frame the window manager reports once the window was shown.
    void keepNewFrameOnScreen();
    // The window was shown: from now on its frames are fitted.
    void shown() { shown_ = true; }

  private:
    QRect availableArea(const QPoint& place) const;

    QMainWindow& window_;
    const PlatformTraits platform_;
    const QSize designed_;
    bool maximizePending_ = false;
    bool shown_ = false;
    QPoint placedAt_;
    // The frame the window was last fitted with.
    QMargins fittedFrame_;
};

}  // namespace pindor

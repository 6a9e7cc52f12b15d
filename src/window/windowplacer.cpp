#include "window/windowplacer.h"

#include "settings/settings.h"
#include "window/windowplacement.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QStatusBar>
#include <QWindow>
#include <algorithm>

namespace pindor {

WindowPlacer::WindowPlacer(QMainWindow& window, const PlatformTraits& platform, QSize designed)
    : window_(window), platform_(platform), designed_(designed)
{}

void WindowPlacer::applySettings(const Settings& settings)
{
    maximizePending_ = settings.Fullscreen;
    if (maximizePending_)
        return;
    const QRect available = availableArea(QPoint(settings.WL.value_or(0), settings.WT.value_or(0)));
    // Where even the smallest window does not fit the screen, the views shrink with the window.
    window_.setMinimumSize(smallestSize().boundedTo(available.size()));
    const QRect rect = initialWindowRect({settings.WW, settings.WH, settings.WL, settings.WT},
                                         window_.minimumSize(), available);
    window_.resize(rect.size());
    window_.move(rect.topLeft());
    placedAt_ = QPoint(settings.WL.value_or(rect.x()), settings.WT.value_or(rect.y()));
    window_.update();
}

void WindowPlacer::maximizeIfPending()
{
    if (maximizePending_)
        window_.showMaximized();
    maximizePending_ = false;
}

QSize WindowPlacer::smallestSize() const
{
    // The window's layout leaves the status bar's panels out of its width.
    const QSize hint = window_.minimumSizeHint();
    const QSize needed(std::max(hint.width(), window_.statusBar()->minimumSizeHint().width()),
                       hint.height());
    return designed_.expandedTo(needed);
}

void WindowPlacer::followFont()
{
    window_.setMinimumSize(
        smallestSize().boundedTo(availableArea(window_.geometry().center()).size()));
}

std::optional<QPoint> WindowPlacer::knownPosition() const
{
    if (!platform_.placesWindows)
        return std::nullopt;
    return window_.pos();
}

QRect WindowPlacer::availableArea(const QPoint& place) const
{
    const QScreen* screen = QGuiApplication::screenAt(place);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// The frame (title bar included) is moved, and where it is too large shrunk, into the screen's
// available area. The frame is the one the window manager reports now: the widget's own idea of
// it is only brought up to date by a later move.
void WindowPlacer::keepOnScreen()
{
    QWindow* handle = window_.windowHandle();
    if (maximizePending_ || window_.isMaximized() || window_.isFullScreen() || !handle)
        return;
    fittedFrame_ = handle->frameMargins();
    const QRect client = window_.geometry();
    const QRect fitted = clientRectInside(
        client, fittedFrame_, availableArea(client.marginsAdded(fittedFrame_).center()));
    if (fitted == client)
        return;
    window_.setMinimumSize(window_.minimumSize().boundedTo(fitted.size()));
    window_.setGeometry(fitted);
}

// Window managers frame a window after it is shown and report the frame when they like, before or
// after its activation: each new frame is fitted once. A frame that stays as it is leaves the
// window where the user puts it.
void WindowPlacer::keepNewFrameOnScreen()
{
    QWindow* handle = window_.windowHandle();
    if (shown_ && handle && handle->frameMargins() != fittedFrame_)
        keepOnScreen();
}

}  // namespace pindor

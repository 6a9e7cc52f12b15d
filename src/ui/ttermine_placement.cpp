// Keeping the window on the screen at start.
#include "ttermine.h"
#include "windowplacement.h"

#include <QGuiApplication>
#include <QScreen>

namespace pindor {

QRect TTermine::availableArea(const QPoint& place) const
{
    const QScreen* screen = QGuiApplication::screenAt(place);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// Once the window manager has framed the window, the frame (title bar included) is moved, and
// where it is too large shrunk, into the screen's available area.
void TTermine::keepOnScreen()
{
    if (MaximizePending || isMaximized() || isFullScreen())
        return;
    const QRect frame = frameGeometry();
    const QRect fitted = fittedInto(frame, availableArea(frame.center()));
    if (fitted == frame)
        return;
    const QSize clientSize = size() - (frame.size() - fitted.size());
    setMinimumSize(minimumSize().boundedTo(clientSize));
    resize(clientSize);
    move(fitted.topLeft());
}

}  // namespace pindor

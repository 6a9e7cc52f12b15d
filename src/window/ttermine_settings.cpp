// Applying PDRStart.ini to the window, and the window's place on the screen.
#include "window/configuration/configurationtab.h"
#include "window/idlereset.h"
#include "window/preview/previewpage.h"
#include "window/ttermine.h"
#include "window/windowplacement.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QWindow>
#include <algorithm>

namespace pindor {

void TTermine::applySettings()
{
    const Settings& settings = document_.settings();
    PC->setTabVisible(PC->indexOf(pcKonfiguration), !settings.ConfigHidden);
    pcTermine->applySettings();
    idleReset_->setResettime(settings.Resettime);
    applyWindowGeometry();
    if (settings.NoClose) {
        setWindowFlag(Qt::WindowCloseButtonHint, false);
        setWindowFlag(Qt::WindowSystemMenuHint, false);
        Schliessen->hide();
    }
    // The box is used while the program runs; the file gives its state at start and after a save.
    pcKonfiguration->setField(SettingKey::OnlyOne,
                              fieldText(settingRow(SettingKey::OnlyOne), settings));
}

void TTermine::applyWindowGeometry()
{
    const Settings& settings = document_.settings();
    maximizePending_ = settings.Fullscreen;
    if (maximizePending_)
        return;
    const QRect available = availableArea(QPoint(settings.WL.value_or(0), settings.WT.value_or(0)));
    // Where even the smallest window does not fit the screen, the views shrink with the window.
    setMinimumSize(smallestSize().boundedTo(available.size()));
    const QRect rect = initialWindowRect({settings.WW, settings.WH, settings.WL, settings.WT},
                                         minimumSize(), available);
    resize(rect.size());
    move(rect.topLeft());
    placedAt_ = QPoint(settings.WL.value_or(rect.x()), settings.WT.value_or(rect.y()));
    update();
}

QSize TTermine::smallestSize() const
{
    // The window's layout leaves the status bar's panels out of its width.
    const QSize needed(std::max(minimumSizeHint().width(), statusBar()->minimumSizeHint().width()),
                       minimumSizeHint().height());
    return QSize(MinimumWidth, MinimumHeight).expandedTo(needed);
}

QRect TTermine::availableArea(const QPoint& place) const
{
    const QScreen* screen = QGuiApplication::screenAt(place);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// The frame (title bar included) is moved, and where it is too large shrunk, into the screen's
// available area. The frame is the one the window manager reports now: the widget's own idea of
// it is only brought up to date by a later move.
void TTermine::keepOnScreen()
{
    if (maximizePending_ || isMaximized() || isFullScreen() || !windowHandle())
        return;
    fittedFrame_ = windowHandle()->frameMargins();
    const QRect client = geometry();
    const QRect fitted = clientRectInside(
        client, fittedFrame_, availableArea(client.marginsAdded(fittedFrame_).center()));
    if (fitted == client)
        return;
    setMinimumSize(minimumSize().boundedTo(fitted.size()));
    setGeometry(fitted);
}

// Window managers frame a window after it is shown and report the frame when they like, before or
// after its activation: each new frame is fitted once. A frame that stays as it is leaves the
// window where the user puts it.
void TTermine::keepNewFrameOnScreen()
{
    if (firstShowSeen_ && windowHandle() && windowHandle()->frameMargins() != fittedFrame_)
        keepOnScreen();
}

}  // namespace pindor

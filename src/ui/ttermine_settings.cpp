// Applying PDRStart.ini to the window, and the window's place on the screen.
#include "configurationtab.h"
#include "idlereset.h"
#include "previewpage.h"
#include "ttermine.h"
#include "windowplacement.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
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
    MaximizePending = settings.Fullscreen;
    if (MaximizePending)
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

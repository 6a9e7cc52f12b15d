// Applying PDRStart.ini to the window.
#include "appointments/evaluation.h"
#include "astro/suntimes.h"
#include "calendar/markcalendar.h"
#include "configurationtab.h"
#include "evaluationsetup.h"
#include "messages/messages.h"
#include "navigation.h"
#include "previewtreeview.h"
#include "settings/settingswriter.h"
#include "sunpanel.h"
#include "system/clock.h"
#include "ttermine.h"
#include "windowplacement.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTabWidget>
#include <QTimer>

namespace pindor {

void TTermine::LoadSettings(int mode)
{
    if (mode == 1)
        saveWindowGeometry();
    else
        loadAndApplySettings();
}

void TTermine::saveWindowGeometry()
{
    // The size without the frame, as resize() takes it back: otherwise the window would grow by
    // its decoration on every start.
    writeWindowGeometry(settingsPath(services_.programDir), width(), height(), x(), y());
}

void TTermine::loadAndApplySettings()
{
    settings_ = readSettings(settingsPath(services_.programDir));
    const SettingsCheck check = checkSettings(settings_, services_.programDir);

    PC->setTabVisible(PC->indexOf(pcKonfiguration), !settings_.ConfigHidden);
    Preview = settings_.Preview;
    TreeErgebnis->setFontSize(settings_.Fontsize);
    ResetInterval = settings_.Resettime * 1000;  // the reader keeps it within an int
    if (ResetInterval > 0) {
        ResetIdle->setInterval(ResetInterval);
        ResetIdle->start();
    }
    applyLookup(settings_.Lookup);
    Sunrise = sunriseFromSettings(settings_);
    applyCoordinates(check.coordinatesOutOfRange);
    applyColours();
    applyWindowGeometry();
    if (settings_.NoClose) {
        setWindowFlag(Qt::WindowCloseButtonHint, false);
        setWindowFlag(Qt::WindowSystemMenuHint, false);
        Schliessen->hide();
    }
    TreeErgebnis->setContextMenuPolicy(settings_.AllowEdit ? Qt::NoContextMenu
                                                           : Qt::CustomContextMenu);
    applyMainFile(check.mainFile);
    PopupPrepare();
    // The box is used while the program runs; the file gives its state at start and after a save.
    pcKonfiguration->setField(SettingKey::OnlyOne,
                              fieldText(settingRow(SettingKey::OnlyOne), settings_));
}

void TTermine::applyColours()
{
    TreeErgebnis->setColors(settings_.ColorOnce, settings_.ColorRepeat, settings_.ColorSession,
                            settings_.ColorExternal, settings_.ColorFeasts);
    Calendar1->setColorOnce(settings_.ColorOnce);
    Calendar1->setColorSession(settings_.ColorSession);
    Calendar1->setColorExternal(settings_.ColorExternal);
    Calendar1->setColorRepeat(settings_.ColorRepeat);
    Calendar1->setColorFeasts(settings_.ColorFeasts);
    Calendar1->update();
}

void TTermine::applyMainFile(const MainFile& mainFile)
{
    lists_.LoadedFiles.clear();
    TerminFile = mainFile.path;
    if (mainFile.exists) {
        lists_.LoadedFiles = {relativeToProgramDir(TerminFile, services_.programDir)};
    } else {
        services_.sounds.warningBeep();
        showMessage(u"ErrFile");
    }
}

void TTermine::applyLookup(int lookup)
{
    const int maximum = lookup;
    MonatTrackBar->setRange(-maximum, maximum);
    MonatTrackBar->setTickInterval(lookupTickFrequency(maximum));
    MonatTrackBar->setSingleStep(lookupTickFrequency(maximum));
    MonatTrackBar->setPageStep(lookupTickFrequency(maximum));
    MonatTrackBar->setToolTip(loadMessage(u"HLookup", {QString::number(maximum)}));
}

void TTermine::applyCoordinates(bool outOfRange)
{
    if (outOfRange) {
        PSun->hide();
        showMessage(u"ErrNoSun");
    } else if (sunPanelState(Sunrise) == SunPanelState::Shown) {
        PSun->show();
        SunTimes(services_.clock.now());
    } else {
        PSun->hide();
    }
}

void TTermine::applyWindowGeometry()
{
    MaximizePending = settings_.Fullscreen;
    if (MaximizePending)
        return;
    const QRect available = availableArea(QPoint(settings_.WL.value_or(0), settings_.WT.value_or(0)));
    // Where even the smallest window does not fit the screen, the views shrink with the window.
    setMinimumSize(QSize(MinimumWidth, MinimumHeight).boundedTo(available.size()));
    const QRect rect = initialWindowRect({settings_.WW, settings_.WH, settings_.WL, settings_.WT},
                                         minimumSize(), available);
    resize(rect.size());
    move(rect.topLeft());
    update();
}

}  // namespace pindor

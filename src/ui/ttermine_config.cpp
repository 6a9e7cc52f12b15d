// The configuration tab: filling it, saving it and what its boxes change at once.
#include "calendar/markcalendar.h"
#include "configurationtab.h"
#include "messages/messages.h"
#include "settings/settingswriter.h"
#include "system/filedialogs.h"
#include "ttermine.h"

#include <QSlider>
#include <QTabWidget>

namespace pindor {

void TTermine::createConfigurationPage()
{
    pcKonfiguration = new ConfigurationTab;
    connect(pcKonfiguration, &ConfigurationTab::kfSichernClicked, this, &TTermine::kfSichernClick);
    connect(pcKonfiguration, &ConfigurationTab::checkBoxClicked, this,
            &TTermine::configCheckBoxClick);
    connect(pcKonfiguration, &ConfigurationTab::kfDTypeChanged, this, &TTermine::kfDTypeChange);
    connect(pcKonfiguration, &ConfigurationTab::kfDFileButtonClicked, this,
            &TTermine::kfDFileButtonClick);
}

void TTermine::PCChange(int index)
{
    const bool shown = PC->widget(index) == pcKonfiguration;
    if (configShown_ && !shown)
        pcKonfigurationHide();
    const bool opened = shown && !configShown_;
    configShown_ = shown;
    if (opened)
        pcKonfigurationShow();
}

void TTermine::pcKonfigurationShow()
{
    pcKonfiguration->copyEmptyChoices();
    SettingsForm form = settingsForm(readSettings(settingsPath(services_.programDir)));
    // These show the running program, not the file.
    form[SettingKey::Lookup] = QString::number(MonatTrackBar->maximum());
    pcKonfiguration->fill(form);
    FormResize();
}

void TTermine::pcKonfigurationHide()
{
    if (ConfigChanged && !sequenceRunning_) {
        setStatus(loadMessage(u"HXSortieren"));
        Calendar1->DelMarks();
        evaluateAndShow();
    }
    ConfigChanged = false;
}

void TTermine::kfSichernClick()
{
    SaveSettings();
}

void TTermine::SaveSettings()
{
    const SaveResult result =
        saveSettings(settingsPath(services_.programDir), pcKonfiguration->form());
    if (result.coordinatesRejected)
        showMessage(u"ErrNoSun");
    // Set before the settings take effect: hiding the tab leaves it, and leaving it after a
    // change evaluates.
    ConfigChanged = true;
    LoadSettings(0);
}

void TTermine::configCheckBoxClick(SettingKey key, bool checked)
{
    switch (key) {
        case SettingKey::ShowFeasts:
            kfFeiertageClick(checked);
            break;
        case SettingKey::FeastsD:
            kfFeierDClick(checked);
            break;
        case SettingKey::FeastsUS:
            kfFeierUSClick(checked);
            break;
        case SettingKey::ConfigHidden:
            kfHideConfigClick(checked);
            break;
        default:
            break;
    }
}

void TTermine::kfFeiertageClick(bool checked)
{
    settings_.ShowFeasts = checked;
    ConfigChanged = true;
}

void TTermine::kfFeierDClick(bool checked)
{
    settings_.FeastsD = checked;
    ConfigChanged = true;
}

void TTermine::kfFeierUSClick(bool checked)
{
    settings_.FeastsUS = checked;
    ConfigChanged = true;
}

void TTermine::kfHideConfigClick(bool checked)
{
    if (checked)
        showMessage(u"HXNoKF");
}

void TTermine::kfDTypeChange()
{
    // The entry form re-applies the layout of its own kind; nothing else changes.
    ComboArtChange();
}

void TTermine::kfDFileButtonClick()
{
    // Takes effect only when saved.
    const std::optional<QString> chosen = services_.fileDialogs.chooseFile(FOpen);
    if (chosen)
        pcKonfiguration->setField(SettingKey::File,
                                  relativeToProgramDir(*chosen, services_.programDir));
}

void TTermine::FormResize()
{
    if (!PC->isTabVisible(PC->indexOf(pcKonfiguration)))
        return;
    // The size without the frame and the frame's place, as the closing mode stores them.
    pcKonfiguration->setField(SettingKey::WW, QString::number(width()));
    pcKonfiguration->setField(SettingKey::WH, QString::number(height()));
    pcKonfiguration->setField(SettingKey::WL, QString::number(x()));
    pcKonfiguration->setField(SettingKey::WT, QString::number(y()));
}

bool TTermine::stayInEntryForm() const
{
    return pcKonfiguration->field(SettingKey::OnlyOne) == u"0";
}

}  // namespace pindor

// The configuration tab: filling it, saving it and what its boxes change at once.
#include "window/configuration/configurationtab.h"
#include "window/configuration/programlinkspanel.h"
#include "window/entry/entrypage.h"
#include "window/fileactions.h"
#include "window/ttermine.h"

#include <QCoreApplication>
#include <QTabWidget>

namespace pindor {

namespace {

// The icon an installed program brings; desktops show a generic one without it.
const QString InstalledIconName = QStringLiteral("org.pindor.Pindor");

}  // namespace

void TTermine::createConfigurationPage()
{
    pcKonfiguration = new ConfigurationTab(services_.sounds);
    connect(pcKonfiguration, &ConfigurationTab::kfSichernClicked, this,
            [this] { document_.saveSettings(pcKonfiguration->form()); });
    connect(pcKonfiguration, &ConfigurationTab::checkBoxClicked, this,
            &TTermine::applyConfigurationBox);
    connect(pcKonfiguration, &ConfigurationTab::kfDTypeChanged, this,
            [this] { pcNeu->ComboArtChange(); });
    connect(pcKonfiguration, &ConfigurationTab::fileButtonClicked, fileActions_,
            &FileActions::chooseSettingFile);
    connect(fileActions_, &FileActions::settingFileChosen, pcKonfiguration,
            &ConfigurationTab::setField);
}

void TTermine::placeProgramLinks()
{
    const ProgramLinkSetup setup{QProcessEnvironment::systemEnvironment(),
                                 {QCoreApplication::applicationFilePath(), InstalledIconName}};
    pcKonfiguration->addSystemControls(new ProgramLinksPanel(services_.messages, setup));
}

void TTermine::pcKonfigurationShow()
{
    pcKonfiguration->copyEmptyChoices();
    SettingsForm form = settingsForm(document_.storedSettings());
    // These show the running program, not the file.
    form[SettingKey::Lookup] = QString::number(document_.settings().Lookup);
    pcKonfiguration->fill(form);
    FormResize();
}

void TTermine::applyConfigurationBox(SettingKey key, bool checked)
{
    if (key == SettingKey::ConfigHidden) {
        if (checked)
            showMessage(u"HXNoKF");
        return;
    }
    document_.setHolidayFlag(key, checked);
}

void TTermine::FormResize()
{
    if (!PC->isTabVisible(PC->indexOf(pcKonfiguration)))
        return;
    // The size without the frame and the frame's place, as the closing mode stores them; where
    // the platform cannot tell the place, the place the settings gave.
    const QPoint place = knownPosition().value_or(placedAt_);
    pcKonfiguration->setField(SettingKey::WW, QString::number(width()));
    pcKonfiguration->setField(SettingKey::WH, QString::number(height()));
    pcKonfiguration->setField(SettingKey::WL, QString::number(place.x()));
    pcKonfiguration->setField(SettingKey::WT, QString::number(place.y()));
}

bool TTermine::stayInEntryForm() const
{
    return pcKonfiguration->field(SettingKey::OnlyOne) == u"0";
}

}  // namespace pindor

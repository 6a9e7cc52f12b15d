/*
 * Connects the configuration tab to the document and the file actions. A save click writes the
 * tab's current form, and check-box clicks go to applyBox. File buttons open the chooser, and the
 * chosen path is written back into that field. fill and showWindowGeometry push values into the
 * tab. placeProgramLinks builds the links panel for the tab's system area.
 */
#include "window/configurationbinding.h"

#include "messages/messages.h"
#include "system/effects.h"
#include "window/appointmentdocument.h"
#include "window/configuration/configurationtab.h"
#include "window/configuration/programlinkspanel.h"
#include "window/fileactions.h"

#include <QCoreApplication>
#include <QPoint>
#include <QSize>

namespace pindor {

namespace {

// The icon an installed program brings; desktops show a generic one without it.
const QString InstalledIconName = QStringLiteral("org.pindor.Pindor");

}  // namespace

ConfigurationBinding::ConfigurationBinding(ConfigurationTab& tab, AppointmentDocument& document,
                                           FileActions& files, MessageBoxes& messages,
                                           QObject* parent)
    : QObject(parent), tab_(tab), document_(document), messages_(messages)
{
    connect(&tab, &ConfigurationTab::kfSichernClicked, this,
            [this] { document_.saveSettings(tab_.form()); });
    connect(&tab, &ConfigurationTab::checkBoxClicked, this, &ConfigurationBinding::applyBox);
    connect(&tab, &ConfigurationTab::fileButtonClicked, &files, &FileActions::chooseSettingFile);
    connect(&files, &FileActions::settingFileChosen, &tab, &ConfigurationTab::setField);
}

void ConfigurationBinding::placeProgramLinks()
{
    // Links point at the running executable and use this process's environment to find their
    // folders.
    const ProgramLinkSetup setup{QProcessEnvironment::systemEnvironment(),
                                 {QCoreApplication::applicationFilePath(), InstalledIconName}};
    tab_.addSystemControls(new ProgramLinksPanel(messages_, setup));
}

void ConfigurationBinding::fill()
{
    // The end lists get their choices before fill selects values in them.
    tab_.copyEmptyChoices();
    SettingsForm form = settingsForm(document_.storedSettings());
    // These show the running program, not the file.
    form[SettingKey::Lookup] = QString::number(document_.settings().Lookup);
    tab_.fill(form);
}

void ConfigurationBinding::showWindowGeometry(const QSize& size, const QPoint& place)
{
    tab_.setField(SettingKey::WW, QString::number(size.width()));
    tab_.setField(SettingKey::WH, QString::number(size.height()));
    tab_.setField(SettingKey::WL, QString::number(place.x()));
    tab_.setField(SettingKey::WT, QString::number(place.y()));
}

void ConfigurationBinding::applyBox(SettingKey key, bool checked)
{
    // ConfigHidden is no holiday flag: ticking it only shows the HXNoKF message, and unticking
    // does nothing.
    if (key == SettingKey::ConfigHidden) {
        if (checked)
            showMessage(messages_, u"HXNoKF");
        return;
    }
    // Every other check box reaches the document as a holiday flag.
    document_.setHolidayFlag(key, checked);
}

}  // namespace pindor

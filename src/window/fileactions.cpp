/*
 * Turns the window's file commands into file-dialog requests and hands each chosen path to the
 * document or to the configuration. Dialog options come from two static builders: one for
 * appointment files (.ini, opening in the program's directory) and one for iCalendar export (.ics,
 * opening in the home folder with an overwrite check). FOpen is a long-lived copy whose directory
 * is updated by the appointment actions, so later dialogs open where the user last chose. Each
 * action returns without a signal when its dialog is cancelled.
 */
#include "window/fileactions.h"

#include "calendarimport/calendarsource.h"
#include "messages/messages.h"
#include "window/appointmentdocument.h"

#include <QDir>
#include <QFileInfo>

namespace pindor {

// FOpen is built from document.programDir(), so its dialog starts in the program's directory until
// an action moves it.
FileActions::FileActions(AppointmentDocument& document, FileDialogs& dialogs, QObject* parent)
    : QObject(parent),
      document_(document),
      dialogs_(dialogs),
      FOpen(appointmentFileDialog(document.programDir()))
{}

FileDialogOptions FileActions::appointmentFileDialog(const QString& programDir)
{
    FileDialogOptions options;
    options.title = QStringLiteral("Pindor-Termindatei bestimmen");
    options.nameFilters = {QStringLiteral("Termindateien (*.ini)"),
                           QStringLiteral("Alle Dateien (*)")};
    options.defaultSuffix = QStringLiteral("ini");
    options.directory = programDir;
    return options;
}

FileDialogOptions FileActions::calendarFileDialog()
{
    FileDialogOptions options;
    options.title = QStringLiteral("Als iCalendar-Datei exportieren");
    options.nameFilters = {QStringLiteral("iCalendar-Dateien (*.ics)"),
                           QStringLiteral("Alle Dateien (*)")};
    options.defaultSuffix = QStringLiteral("ics");
    options.directory = QDir::homePath();
    options.fileName = QStringLiteral("Pindor.ics");
    options.confirmOverwrite = true;
    return options;
}

void FileActions::LadenClick()
{
    // A copy: the wider filter list with calendars applies to this dialog only, and FOpen keeps
    // its .ini filters for the new-file and main-file setting dialogs.
    FileDialogOptions options = FOpen;
    options.nameFilters = {QStringLiteral("Termindateien und Kalender (*.ini *.ics)"),
                           QStringLiteral("Termindateien (*.ini)"),
                           QStringLiteral("Kalender (*.ics)"), QStringLiteral("Alle Dateien (*)")};
    const std::optional<QString> chosen = dialogs_.chooseFile(options);
    if (!chosen)
        return;
    // The chosen folder is remembered for the next dialog that uses FOpen, for a calendar as well
    // as for an appointment file.
    FOpen.directory = QFileInfo(*chosen).absolutePath();
    // A calendar cannot be a main file: it is read beside the appointments instead.
    if (isCalendarFileName(*chosen))
        document_.linkCalendar(*chosen);
    else
        document_.setMainFile(*chosen);
    emit filesChanged();
}

void FileActions::btNeueDateiClick()
{
    // The path is made absolute first, so a relative main file name still gives its real folder;
    // the new-file dialog always starts there, whatever folder "Datei laden" went to.
    const QString mainFile = QFileInfo(document_.mainFile()).absoluteFilePath();
    FOpen.directory = QFileInfo(mainFile).absolutePath();
    const std::optional<QString> chosen = dialogs_.chooseNewFile(FOpen);
    // Only a file the document reports as created and linked changes the entry tab's files.
    if (chosen && document_.createLinkedFile(*chosen))
        emit filesChanged();
}

void FileActions::exportCalendar()
{
    const std::optional<QString> chosen = dialogs_.chooseNewFile(calendarFileDialog());
    if (!chosen)
        return;
    // An empty result means no export happened, and then no status text is shown.
    const std::optional<int> events = document_.exportCalendar(*chosen);
    if (!events)
        return;
    const QString shown = QDir::toNativeSeparators(*chosen);
    // Exactly one event picks the message with the path alone; for 5 events the other message gets
    // the path and "5".
    emit statusText(*events == 1 ? loadMessage(u"HXIcsExportEiner", {shown})
                                 : loadMessage(u"HXIcsExport", {shown, QString::number(*events)}));
}

void FileActions::chooseSettingFile(SettingKey key)
{
    std::optional<QString> chosen;
    if (key == SettingKey::File) {
        chosen = dialogs_.chooseFile(FOpen);
    } else if (key == SettingKey::IcsFile) {
        FileDialogOptions options = calendarFileDialog();
        // The setting is stored relative to the program's directory, so the dialog starts there
        // instead of the home folder.
        options.directory = document_.programDir();
        options.confirmOverwrite = false;  // the file is the program's to rewrite
        chosen = dialogs_.chooseNewFile(options);
    } else if (key == SettingKey::IcsFolder) {
        FileDialogOptions options;
        options.title = QStringLiteral("Kalenderordner w\u00e4hlen");
        options.directory = document_.programDir();
        chosen = dialogs_.chooseFolder(options);
    }
    // A key other than the three above leaves `chosen` empty, so nothing is emitted.
    if (chosen)
        emit settingFileChosen(key, relativeToProgramDir(*chosen, document_.programDir()));
}

}  // namespace pindor

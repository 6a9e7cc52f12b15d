// The file actions: another main file and a new file linked into the main file (entry tab), and
// the appointments written as an iCalendar file.
#include "window/entry/entrypage.h"
#include "window/ttermine.h"

#include "messages/messages.h"
#include "window/configuration/configurationtab.h"

#include <QDir>
#include <QFileInfo>

namespace pindor {

// The dialog for choosing an appointment file: .ini files, "ini" added when no suffix is typed,
// starting in `programDir`.
FileDialogOptions TTermine::appointmentFileDialog(const QString& programDir)
{
    FileDialogOptions options;
    options.title = QStringLiteral("Pindor-Termindatei bestimmen");
    options.nameFilters = {QStringLiteral("Termindateien (*.ini)"),
                           QStringLiteral("Alle Dateien (*)")};
    options.defaultSuffix = QStringLiteral("ini");
    options.directory = programDir;
    return options;
}

void TTermine::LadenClick()
{
    // A cancelled dialog changes nothing; otherwise the entry tab is refilled for the new main
    // file.
    const std::optional<QString> chosen = services_.fileDialogs.chooseFile(FOpen);
    if (!chosen)
        return;
    document_.setMainFile(*chosen);
    pcNeu->pcNeuShow();
}

void TTermine::btNeueDateiClick()
{
    const QString mainFile = QFileInfo(document_.mainFile()).absoluteFilePath();
    // The dialog opens in the current main file's folder, and FOpen keeps that folder, so later
    // dialogs using FOpen start there too.
    FOpen.directory = QFileInfo(mainFile).absolutePath();
    const std::optional<QString> chosen = services_.fileDialogs.chooseNewFile(FOpen);
    // The entry tab is refilled only when a name was chosen and the document reports that it
    // created and linked the file.
    if (chosen && document_.createLinkedFile(*chosen))
        pcNeu->pcNeuShow();
}

FileDialogOptions TTermine::calendarFileDialog()
{
    FileDialogOptions options;
    options.title = QStringLiteral("Als iCalendar-Datei exportieren");
    options.nameFilters = {QStringLiteral("iCalendar-Dateien (*.ics)"),
                           QStringLiteral("Alle Dateien (*)")};
    options.defaultSuffix = QStringLiteral("ics");
    // The export proposes "Pindor.ics" in the home folder and asks before an existing file is
    // replaced.
    options.directory = QDir::homePath();
    options.fileName = QStringLiteral("Pindor.ics");
    options.confirmOverwrite = true;
    return options;
}

void TTermine::exportCalendar()
{
    const std::optional<QString> chosen = services_.fileDialogs.chooseNewFile(calendarFileDialog());
    // The status bar reports the export only when it succeeded, with the path in the platform's
    // own separators.
    if (chosen && document_.exportCalendar(*chosen))
        setStatus(loadMessage(u"HXIcsExport", {QDir::toNativeSeparators(*chosen)}));
}

void TTermine::chooseCalendarFile()
{
    // Takes effect only when saved.
    FileDialogOptions options = calendarFileDialog();
    // The export's dialog, but starting in the program's folder; the field keeps the path relative
    // to that folder.
    options.directory = services_.programDir;
    options.confirmOverwrite = false;  // the file is the program's to rewrite
    const std::optional<QString> chosen = services_.fileDialogs.chooseNewFile(options);
    if (chosen)
        pcKonfiguration->setField(SettingKey::IcsFile,
                                  relativeToProgramDir(*chosen, services_.programDir));
}

}  // namespace pindor

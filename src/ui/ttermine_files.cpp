// The file actions of the entry tab: another main file, a new file linked into the main file.
#include "entrypage.h"
#include "ttermine.h"

#include <QFileInfo>

namespace pindor {

// Builds the options for choosing a .ini appointment file, with an all-files filter as fallback,
// starting in programDir.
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
    const std::optional<QString> chosen = services_.fileDialogs.chooseFile(FOpen);
    // A cancelled dialog leaves the main file unchanged; otherwise the entry tab is refreshed for
    // the new file.
    if (!chosen)
        return;
    document_.setMainFile(*chosen);
    pcNeu->pcNeuShow();
}

void TTermine::btNeueDateiClick()
{
    const QString mainFile = QFileInfo(document_.terminFile()).absoluteFilePath();
    // The dialog starts in the folder of the current main file, and FOpen keeps that folder for
    // later dialogs; the tab is refreshed only when the linked file was created.
    FOpen.directory = QFileInfo(mainFile).absolutePath();
    const std::optional<QString> chosen = services_.fileDialogs.chooseNewFile(FOpen);
    if (chosen && document_.createLinkedFile(*chosen))
        pcNeu->pcNeuShow();
}

}  // namespace pindor

// Managing the appointment files themselves: another main file, a new file linked into the main
// file.
#include "ttermine.h"

#include <QFileInfo>

namespace pindor {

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
    if (!chosen)
        return;
    // A file that is not there is the evaluation's to report.
    TerminFile = QFileInfo(*chosen).absoluteFilePath();
    Reload();
}

void TTermine::btNeueDateiClick()
{
    FOpen.directory = QFileInfo(QFileInfo(TerminFile).absoluteFilePath()).absolutePath();
    const std::optional<QString> chosen = services_.fileDialogs.chooseNewFile(FOpen);
    if (!chosen)
        return;
}

}  // namespace pindor

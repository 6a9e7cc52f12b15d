// The desktop file dialogs as they are built, never shown: title, filters, default suffix, folder
// and whether a new name can be typed.
#include "support/qtapplicationenvironment.h"
#include "system/qtfiledialogs.h"

#include <gtest/gtest.h>
#include <QDir>

using namespace pindor;

namespace {

// The options both dialogs share: title, name filters, default suffix and start folder.
FileDialogOptions appointmentOptions()
{
    return {"Pindor-Termindatei bestimmen",
            {"Termindateien (*.ini)", "Alle Dateien (*)"},
            "ini",
            QDir::tempPath()};
}

// The first filter must be the preselected one, and AnyFile mode lets a name that does not exist
// yet be given.
void expectAppointmentLook(const QFileDialog& dialog)
{
    EXPECT_EQ(dialog.windowTitle(), "Pindor-Termindatei bestimmen");
    EXPECT_EQ(dialog.nameFilters(), (QStringList{"Termindateien (*.ini)", "Alle Dateien (*)"}));
    EXPECT_EQ(dialog.selectedNameFilter(), "Termindateien (*.ini)");
    EXPECT_EQ(dialog.defaultSuffix(), "ini");
    // Compared as QDir so the spelling of the temporary folder's path does not matter.
    EXPECT_EQ(QDir(dialog.directory()), QDir(QDir::tempPath()));
    EXPECT_EQ(dialog.fileMode(), QFileDialog::AnyFile);
}

TEST(QtFileDialogs, OpenDialogTakesAFileThatNeedNotExist)
{
    const auto dialog = createOpenFileDialog(appointmentOptions(), nullptr);
    expectAppointmentLook(*dialog);
    // An open dialog in AnyFile mode takes a file name that does not exist yet.
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptOpen);
}

TEST(QtFileDialogs, NewFileDialogLetsANameBeTypedWithoutAnOverwriteQuestion)
{
    const auto dialog = createNewFileDialog(appointmentOptions(), nullptr);
    expectAppointmentLook(*dialog);
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
    // With DontConfirmOverwrite set, choosing an existing file raises no question from the dialog.
    EXPECT_TRUE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
}

}  // namespace

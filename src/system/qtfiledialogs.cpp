#include "system/qtfiledialogs.h"

namespace pindor {

namespace {

std::unique_ptr<QFileDialog> createDialog(const FileDialogOptions& options, QWidget* parent)
{
    auto dialog = std::make_unique<QFileDialog>(parent, options.title, options.directory);
    dialog->setNameFilters(options.nameFilters);
    if (!options.nameFilters.isEmpty())
        dialog->selectNameFilter(options.nameFilters.first());
    dialog->setDefaultSuffix(options.defaultSuffix);
    return dialog;
}

std::optional<QString> run(QFileDialog& dialog)
{
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

}  // namespace

std::unique_ptr<QFileDialog> createOpenFileDialog(const FileDialogOptions& options, QWidget* parent)
{
    auto dialog = createDialog(options, parent);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    // A typed name of a file that is not there yet is accepted too.
    dialog->setFileMode(QFileDialog::AnyFile);
    return dialog;
}

std::unique_ptr<QFileDialog> createNewFileDialog(const FileDialogOptions& options, QWidget* parent)
{
    // A save dialog, so that desktop dialogs let the user type a new name. Unless the options ask
    // for it, the dialog does not ask about overwriting: the caller refuses an existing file.
    auto dialog = createDialog(options, parent);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setOption(QFileDialog::DontConfirmOverwrite, !options.confirmOverwrite);
    if (!options.fileName.isEmpty())
        dialog->selectFile(options.fileName);
    return dialog;
}

std::unique_ptr<QFileDialog> createFolderDialog(const FileDialogOptions& options, QWidget* parent)
{
    auto dialog = std::make_unique<QFileDialog>(parent, options.title, options.directory);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly);
    return dialog;
}

QtFileDialogs::QtFileDialogs(QWidget* parent) : parent_(parent) {}

std::optional<QString> QtFileDialogs::chooseFile(const FileDialogOptions& options)
{
    return run(*createOpenFileDialog(options, parent_.data()));
}

std::optional<QString> QtFileDialogs::chooseNewFile(const FileDialogOptions& options)
{
    return run(*createNewFileDialog(options, parent_.data()));
}

std::optional<QString> QtFileDialogs::chooseFolder(const FileDialogOptions& options)
{
    return run(*createFolderDialog(options, parent_.data()));
}

}  // namespace pindor

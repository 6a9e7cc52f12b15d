#pragma once

#include "system/filedialogs.h"

#include <QFileDialog>
#include <QPointer>
#include <QWidget>
#include <memory>

namespace pindor {

// File dialogs on the desktop (QFileDialog), modal over `parent`.
class QtFileDialogs : public FileDialogs {
  public:
    // The dialogs are centred on `parent`; a parent that is gone by then is not used.
    explicit QtFileDialogs(QWidget* parent = nullptr);

    std::optional<QString> chooseFile(const FileDialogOptions& options) override;
    std::optional<QString> chooseNewFile(const FileDialogOptions& options) override;
    std::optional<QString> chooseFolder(const FileDialogOptions& options) override;

  private:
    QPointer<QWidget> parent_;
};

// The dialog that the functions above run, not yet shown.
std::unique_ptr<QFileDialog> createOpenFileDialog(const FileDialogOptions& options,
                                                  QWidget* parent);
std::unique_ptr<QFileDialog> createNewFileDialog(const FileDialogOptions& options, QWidget* parent);
std::unique_ptr<QFileDialog> createFolderDialog(const FileDialogOptions& options, QWidget* parent);

}  // namespace pindor

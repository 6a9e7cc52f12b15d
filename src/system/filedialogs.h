#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace pindor {

// How a file dialog looks and where it opens.
struct FileDialogOptions {
    QString title;
    QStringList nameFilters;        // "Termindateien (*.ini)"; the first is preselected
    QString defaultSuffix;          // added to a typed name that has none
    QString directory;              // the folder it opens in; empty: the dialog's own choice
    QString fileName;               // the name a save dialog proposes
    bool confirmOverwrite = false;  // a save dialog asks before an existing file is replaced
};

// Modal file dialogs; the real ones show QFileDialog, tests answer from a list. Both return the
// chosen file's full path, or nothing when the user cancels.
class FileDialogs {
  public:
    virtual ~FileDialogs() = default;
    // Picks a file to read; it need not exist.
    virtual std::optional<QString> chooseFile(const FileDialogOptions& options) = 0;
    // Picks a name for a file to create. An existing file is not asked about: the caller
    // decides what to do with it.
    virtual std::optional<QString> chooseNewFile(const FileDialogOptions& options) = 0;
    // Picks a folder; the dialog shows folders only (name filters do not apply).
    virtual std::optional<QString> chooseFolder(const FileDialogOptions& options) = 0;
};

}  // namespace pindor

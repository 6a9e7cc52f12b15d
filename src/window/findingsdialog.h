#pragma once

#include "appointments/linefindings.h"

#include <QDialog>
#include <vector>

class QPushButton;
class QTreeWidget;

namespace pindor {

// The lines the evaluation did not understand: file, line number, reason and the line as written,
// one row each. "Datei bearbeiten" asks for the selected row's file in the desktop's editor.
class FindingsDialog : public QDialog {
    Q_OBJECT

  public:
    explicit FindingsDialog(QWidget* parent = nullptr);

    // Replaces the rows and selects the first one.
    void showFindings(const std::vector<LineFinding>& findings);

  signals:
    // The file relative to the program's directory, as the tree's pop-up menu gives it.
    void fileToEdit(const QString& relativeFile);

  private:
    void editSelectedFile();
    void widenToTheLines();
    QSize wrappedSize(const QString& reason) const;

    QTreeWidget* list_ = nullptr;
    QPushButton* edit_ = nullptr;
};

}  // namespace pindor

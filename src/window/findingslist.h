#pragma once

#include <QObject>

class QWidget;

namespace pindor {

class AppointmentDocument;
class FindingsDialog;

// The window's list of the lines the last evaluation did not understand, opened from the notice
// under the preview tree. The dialog is made when first asked for and follows every evaluation
// while it is open.
class FindingsList : public QObject {
    Q_OBJECT

  public:
    // `document` must outlive the list; `window` is the dialog's parent.
    FindingsList(AppointmentDocument& document, QWidget* window);

    // After an evaluation: an open list shows the new findings.
    void update();
    // Opens the list, or raises it with the document's findings.
    void show();

  private:
    AppointmentDocument& document_;
    QWidget* window_;
    FindingsDialog* dialog_ = nullptr;
};

}  // namespace pindor

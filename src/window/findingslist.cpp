#include "window/findingslist.h"

#include "window/appointmentdocument.h"
#include "window/findingsdialog.h"

namespace pindor {

FindingsList::FindingsList(AppointmentDocument& document, QWidget* window)
    : QObject(window), document_(document), window_(window)
{}

void FindingsList::update()
{
    if (dialog_ && dialog_->isVisible())
        dialog_->showFindings(document_.findings());
}

void FindingsList::show()
{
    if (!dialog_) {
        dialog_ = new FindingsDialog(window_);
        // The same way as the tree's pop-up menu: the editor's end re-reads the files.
        connect(dialog_, &FindingsDialog::fileToEdit, &document_,
                &AppointmentDocument::openInEditor);
    }
    dialog_->showFindings(document_.findings());
    dialog_->show();
    dialog_->raise();
    dialog_->activateWindow();
}

}  // namespace pindor

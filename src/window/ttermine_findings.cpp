// The window's list of lines not understood, opened from the notice under the preview tree.
#include "window/ttermine.h"

#include "window/findingsdialog.h"
#include "window/preview/previewpage.h"

namespace pindor {

void TTermine::updateFindings()
{
    pcTermine->showFindingsCount(document_.findings().size());
    if (findingsDialog_ && findingsDialog_->isVisible())
        findingsDialog_->showFindings(document_.findings());
}

void TTermine::showFindingsList()
{
    if (!findingsDialog_) {
        findingsDialog_ = new FindingsDialog(this);
        // The same way as the tree's pop-up menu: the editor's end re-reads the files.
        connect(findingsDialog_, &FindingsDialog::fileToEdit, &document_,
                &AppointmentDocument::openInEditor);
    }
    findingsDialog_->showFindings(document_.findings());
    findingsDialog_->show();
    findingsDialog_->raise();
    findingsDialog_->activateWindow();
}

}  // namespace pindor

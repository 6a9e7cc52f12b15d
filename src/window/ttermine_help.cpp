// Context help: F1, the contents button and the program logo lead to the help tab.
#include "window/help/helpcontext.h"
#include "window/help/helppage.h"
#include "window/help/helprequests.h"
#include "window/preview/previewpage.h"
#include "window/ttermine.h"

#include <QApplication>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>

namespace pindor {

namespace {

// A switch of the page that never takes would otherwise keep F1 waiting for ever.
constexpr int PageSwitchTries = 10;

}  // namespace

void TTermine::createHelp()
{
    setHelpContext(this, HelpTopic::Start);
    setHelpContext(PC, HelpTopic::Start);
    setHelpContext(Schliessen, HelpTopic::Close);
    setHelpContext(statusBar(), HelpTopic::StatusBar);
    const auto request = [this](int context) {
        bool callHelp = true;
        FormHelp(0, context, callHelp);
    };
    helpRequests_ = new HelpRequests(this, request);
    connect(pcHilfe, &HelpPage::helpRequested, this, request);
    connect(pcTermine, &PreviewPage::helpRequested, this, request);
}

bool TTermine::FormHelp(quint16 /*command*/, qint32 data, bool& callHelp)
{
    callHelp = false;
    if (data < 1) {
        showMessage(u"ErrNoHelp");
        return true;
    }
    for (int i = 0; i < PageSwitchTries && PC->currentWidget() != pcHilfe; ++i) {
        PC->setCurrentWidget(pcHilfe);
        QApplication::processEvents();
    }
    pcHilfe->pcHilfeShow();
    pcHilfe->showHelpContext(data);
    return true;
}

}  // namespace pindor

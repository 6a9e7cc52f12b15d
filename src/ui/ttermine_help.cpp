// Context help: F1, the contents button and the program logo lead to the help tab.
#include "calendar/markcalendar.h"
#include "dayofyearpanel.h"
#include "helpcontext.h"
#include "helppage.h"
#include "helprequests.h"
#include "previewtreeview.h"
#include "programlogo.h"
#include "sunpanel.h"
#include "ttermine.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QStatusBar>
#include <QTabWidget>

namespace pindor {

namespace {

// Help context of the window, the tab widget and the logo, and the topic a logo click opens.
constexpr int StartContext = 100;
// A switch of the page that never takes would otherwise keep F1 waiting for ever.
constexpr int PageSwitchTries = 10;

}  // namespace

void TTermine::createHelp()
{
    setPreviewHelpContexts();
    // Every request, from HelpRequests or from the help page, goes through FormHelp with command
    // 0; its result and the reset callHelp are not used here.
    const auto request = [this](int context) {
        bool callHelp = true;
        FormHelp(0, context, callHelp);
    };
    helpRequests_ = new HelpRequests(this, request);
    connect(helpPage_, &HelpPage::helpRequested, this, request);
    connect(ProgLogo, &ProgramLogo::clicked, this, &TTermine::ProgLogoClick);
}

void TTermine::setPreviewHelpContexts()
{
    setHelpContext(this, StartContext);
    setHelpContext(PC, StartContext);
    setHelpContext(ProgLogo, StartContext);
    // Preview contexts run in steps of 10 from 1000 to 1060; controls about one topic share a
    // number.
    setHelpContext(pcTermine, 1000);
    setHelpContext(TreeErgebnis, 1010);
    setHelpContext(CapCurrDate, 1010);
    setHelpContext(Calendar1, 1020);
    for (QWidget* navigation : {static_cast<QWidget*>(Jahr), static_cast<QWidget*>(BZurueck),
                                static_cast<QWidget*>(BVor), static_cast<QWidget*>(MonatTrackBar)})
        setHelpContext(navigation, 1030);
    setHelpContext(PSun, 1040);
    setHelpContext(dayOfYear_, 1040);
    setHelpContext(Schliessen, 1050);
    setHelpContext(lbCopyright, 1050);
    setHelpContext(statusBar(), 1060);
}

bool TTermine::FormHelp(quint16 /*command*/, qint32 data, bool& callHelp)
{
    // A context below 1 gets the ErrNoHelp message instead of the help tab; true is returned on
    // both paths.
    callHelp = false;
    if (data < 1) {
        showMessage(u"ErrNoHelp");
        return true;
    }
    // Events are processed after each attempt so the switch can take effect; after 10 attempts the
    // help content is shown even if another tab stays current.
    for (int i = 0; i < PageSwitchTries && PC->currentWidget() != pcHilfe; ++i) {
        PC->setCurrentWidget(pcHilfe);
        QApplication::processEvents();
    }
    helpPage_->pcHilfeShow();
    helpPage_->showHelpContext(data);
    return true;
}

void TTermine::ProgLogoClick()
{
    bool callHelp = true;
    FormHelp(0, StartContext, callHelp);
}

}  // namespace pindor

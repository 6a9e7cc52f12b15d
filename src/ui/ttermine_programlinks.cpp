// The autostart and launcher controls, in the place the configuration tab keeps for them.
#include "configurationtab.h"
#include "programlinkspanel.h"
#include "ttermine.h"

#include <QCoreApplication>

namespace pindor {

namespace {

// The icon an installed program brings; desktops show a generic one without it.
const QString InstalledIconName = QStringLiteral("org.pindor.Pindor");

}  // namespace

void TTermine::placeProgramLinks()
{
    const ProgramLinkSetup setup{QProcessEnvironment::systemEnvironment(),
                                 {QCoreApplication::applicationFilePath(), InstalledIconName}};
    pcKonfiguration->addSystemControls(new ProgramLinksPanel(services_.messages, setup));
}

}  // namespace pindor

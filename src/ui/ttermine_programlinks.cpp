// The autostart and launcher controls, in the place the configuration tab keeps for them.
#include "programlinkspanel.h"
#include "ttermine.h"

#include <QCoreApplication>
#include <QLayout>

namespace pindor {

namespace {

// The icon an installed program brings; desktops show a generic one without it.
const QString InstalledIconName = QStringLiteral("org.pindor.Pindor");

}  // namespace

void TTermine::placeProgramLinks()
{
    auto* area = findChild<QWidget*>(QStringLiteral("kfSystem"));
    if (!area || !area->layout())
        return;
    const ProgramLinkSetup setup{QProcessEnvironment::systemEnvironment(),
                                 {QCoreApplication::applicationFilePath(), InstalledIconName}};
    area->layout()->addWidget(new ProgramLinksPanel(services_.messages, setup));
}

}  // namespace pindor

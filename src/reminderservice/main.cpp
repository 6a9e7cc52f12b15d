// pindor-reminders: the reminder service of a user session, without a window. With the tray
// asked for, it becomes pindor-reminders-tray, so that without it no widget library is loaded.
#include "profile/programprofile.h"
#include "servicerun.h"
#include "system/programdir.h"

#include <unistd.h>
#include <QDir>
#include <QFile>

namespace {

// The tray icon needs a display; without one the service runs without widgets, as when the
// settings do not ask for it. The setting is read once: a change takes effect at the next start.
bool trayWanted()
{
    using namespace pindor;
    const bool display =
        qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
    return display && readProgramProfile(programDirectory().path).settings.reminders.tray;
}

// Replaces this process by pindor-reminders-tray, with the same arguments; returns only when
// that cannot start. It lies beside this program in the build tree, in libexec when installed.
void becomeTrayService(char** argv)
{
    const QString folder = pindor::executableFolder();
    const QString name = QStringLiteral("/pindor-reminders-tray");
    for (const QString& program :
         {folder + name,
          QDir::cleanPath(folder + QStringLiteral("/" PINDOR_TRAY_FROM_BINDIR) + name)})
        ::execv(QFile::encodeName(program).constData(), argv);
    pindor::serviceLog(
        QStringLiteral("pindor-reminders-tray lässt sich nicht starten; der Dienst "
                       "läuft ohne Symbol im Infobereich."));
}

}  // namespace

int main(int argc, char* argv[])
{
    if (trayWanted())
        becomeTrayService(argv);
    pindor::ServiceFront withoutTray;
    return pindor::runService(argc, argv, withoutTray);
}

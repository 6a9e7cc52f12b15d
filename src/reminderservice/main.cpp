// pindor-reminders: the reminder service of a user session, without a window. With the tray
// asked for, it becomes pindor-reminders-tray, so that without it no widget library is loaded.
#include "profile/programprofile.h"
#include "servicerun.h"
#include "system/helperprogram.h"
#include "system/programdir.h"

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
// that cannot start.
void becomeTrayService(char** argv)
{
    pindor::becomeHelperProgram(QStringLiteral("pindor-reminders-tray"), argv);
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

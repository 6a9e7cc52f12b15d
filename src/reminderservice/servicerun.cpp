/*
 * Runs the reminder service process from its arguments to its exit code. runService answers
 * --version and --help before any application exists. It then lets the ServiceFront make the
 * application, takes the per-session instance lock, and wires the clock, notifiers, state file,
 * sleep watch and window opener around one ReminderService. After the event loop returns, the
 * service is stopped first and the front is told last.
 */
#include "servicerun.h"

#include "dbusnotifier.h"
#include "instancelock.h"
#include "lognotifier.h"
#include "pindorversion.h"
#include "quitonsignal.h"
#include "reminderservice.h"
#include "sleepwatch.h"
#include "system/clock.h"
#include "system/programdir.h"
#include "windowopener.h"

#include <QDBusConnection>
#include <cstdio>

namespace pindor {

namespace {

const char* const HelpText =
    "Aufruf: pindor-reminders\n"
    "\n"
    "Der Erinnerungsdienst von Pindor: meldet die Termine des Programmverzeichnisses als\n"
    "Desktop-Benachrichtigungen, solange die Sitzung läuft. Je Sitzung läuft einer.\n"
    "\n"
    "  --help     diesen Text zeigen\n"
    "  --version  die Version zeigen\n"
    "\n"
    "Er liest dieselben Dateien wie pindor (PINDOR_HOME, sonst ~/.local/share/pindor bei einem\n"
    "installierten Programm, sonst das Verzeichnis des Programms) und merkt sich, was er gemeldet\n"
    "hat, in $XDG_STATE_HOME/pindor/reminders.json (Standard: ~/.local/state/pindor/). Mit\n"
    "Tray=1 unter [Reminders] in PDRStart.ini und einer Anzeige zeigt er ein Symbol im\n"
    "Infobereich. Beenden: \"Beenden\" im Menü des Symbols oder pkill -x pindor-reminder.\n";

}  // namespace

void serviceLog(const QString& line)
{
    std::fprintf(stderr, "pindor-reminders: %s\n", line.toLocal8Bit().constData());
    std::fflush(stderr);
}

std::unique_ptr<QCoreApplication> ServiceFront::application(int& argc, char** argv)
{
    return std::make_unique<QCoreApplication>(argc, argv);
}

QString ServiceFront::folderOfPrograms()
{
    return executableFolder();
}

int runService(int argc, char** argv, ServiceFront& front)
{
    // Either flag counts at any position, and the first one found wins. Other arguments are left
    // for the application.
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "--version") {
            std::fputs("pindor-reminders " PINDOR_VERSION "\n", stdout);
            return 0;
        }
        if (arg == "--help") {
            std::fputs(HelpText, stdout);
            return 0;
        }
    }

    // The application is made before the bus connections below, because Qt needs an existing
    // application for them.
    const std::unique_ptr<QCoreApplication> app = front.application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("pindor-reminders"));
    InstanceLock lock;
    // Only Locked goes on. A lock held by another process, or one that cannot be made, ends this
    // start with exit code 1 and a log line.
    switch (lock.tryLock()) {
        case InstanceLock::Outcome::Locked:
            break;
        case InstanceLock::Outcome::Held:
            serviceLog(QStringLiteral("Der Erinnerungsdienst läuft in dieser Sitzung bereits "
                                      "(Prozess %1); dieser Start endet.")
                           .arg(lock.holder()));
            return 1;
        case InstanceLock::Outcome::Failed:
            serviceLog(
                QStringLiteral("Der Erinnerungsdienst kann seine Sperre nicht anlegen "
                               "(%1); dieser Start endet.")
                    .arg(lock.folder().isEmpty()
                             ? lock.problem()
                             : QStringLiteral("Ordner %1: %2").arg(lock.folder(), lock.problem())));
            return 1;
    }
    quitEventLoopOnSignals();

    const QString programs = front.folderOfPrograms();
    const ProgramDirectory programDir = programDirectory(programs);
    prepareProgramDirectory(programDir);
    SystemClock clock;
    LogNotifier logNotifier(serviceLog);
    // Notifications go over the session bus. The front chooses what takes them when no
    // notification server answers; by default that is the log notifier.
    DBusNotifier notifier(QDBusConnection::sessionBus(), front.fallback(logNotifier), serviceLog);
    // The clock and notifiers are declared before the service, so they are destroyed after it and
    // outlive the references it holds.
    ReminderService service(clock, notifier, ReminderStateFile(ReminderStateFile::defaultPath()),
                            programDir.path, serviceLog);
    SleepWatch sleep(QDBusConnection::systemBus());
    // A resume from sleep makes the service look at the clock at once, rather than at its next
    // timed look.
    QObject::connect(&sleep, &SleepWatch::resumed, &service, &ReminderService::wake);
    // The window program is pindor in the same programs folder.
    WindowOpener window(QDBusConnection::sessionBus(), programs + QStringLiteral("/pindor"));
    QObject::connect(&service, &ReminderService::showDayRequested, &window, &WindowOpener::showDay);
    // attach comes before start, so the front is connected before the service first reads its
    // files.
    front.attach(service, window);

    service.start();
    const int code = app->exec();
    // stop saves the state before front.stopped lets a front drop its widgets.
    service.stop();
    front.stopped();
    return code;
}

}  // namespace pindor

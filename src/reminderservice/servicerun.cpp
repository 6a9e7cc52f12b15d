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
    "Usage: pindor-reminders\n"
    "\n"
    "The reminder service of Pindor: announces the appointments of the program directory as\n"
    "desktop notifications while the user session runs. One runs per session.\n"
    "\n"
    "  --help     show this text\n"
    "  --version  show the version\n"
    "\n"
    "It reads the same files as pindor (PINDOR_HOME, else ~/.local/share/pindor for an installed\n"
    "program, else the directory of the executable) and keeps what it announced in\n"
    "$XDG_STATE_HOME/pindor/reminders.json (default ~/.local/state/pindor/). With Tray=1 in\n"
    "[Reminders] of PDRStart.ini and a display it shows an icon in the tray.\n";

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

    const std::unique_ptr<QCoreApplication> app = front.application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("pindor-reminders"));
    InstanceLock lock;
    qint64 holder = 0;
    if (!lock.tryLock(&holder)) {
        serviceLog(QStringLiteral("Der Erinnerungsdienst läuft in dieser Sitzung bereits "
                                  "(Prozess %1); dieser Start endet.")
                       .arg(holder));
        return 1;
    }
    quitEventLoopOnSignals();

    const QString programs = front.folderOfPrograms();
    const ProgramDirectory programDir = programDirectory(programs);
    prepareProgramDirectory(programDir);
    SystemClock clock;
    LogNotifier logNotifier(serviceLog);
    DBusNotifier notifier(QDBusConnection::sessionBus(), front.fallback(logNotifier), serviceLog);
    ReminderService service(clock, notifier, ReminderStateFile(ReminderStateFile::defaultPath()),
                            programDir.path, serviceLog);
    SleepWatch sleep(QDBusConnection::systemBus());
    QObject::connect(&sleep, &SleepWatch::resumed, &service, &ReminderService::wake);
    WindowOpener window(QDBusConnection::sessionBus(), programs + QStringLiteral("/pindor"));
    QObject::connect(&service, &ReminderService::showDayRequested, &window, &WindowOpener::showDay);
    front.attach(service, window);

    service.start();
    const int code = app->exec();
    service.stop();
    front.stopped();
    return code;
}

}  // namespace pindor

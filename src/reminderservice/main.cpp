// pindor-reminders: the reminder service of a user session, without a window.
#include "dbusnotifier.h"
#include "instancelock.h"
#include "lognotifier.h"
#include "pindorversion.h"
#include "quitonsignal.h"
#include "reminderservice.h"
#include "settings/settings.h"
#include "sleepwatch.h"
#include "system/programdir.h"
#include "trayicon.h"
#include "traynotifier.h"
#include "windowopener.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDir>
#include <cstdio>
#include <memory>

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

void logLine(const QString& line)
{
    std::fprintf(stderr, "pindor-reminders: %s\n", line.toLocal8Bit().constData());
    std::fflush(stderr);
}

// The tray icon needs a display; without one the service runs without widgets, as when the
// settings do not ask for it. The setting is read once: a change takes effect at the next start.
bool trayWanted(const QString& programDir)
{
    const bool display =
        qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
    return display && pindor::readSettings(pindor::settingsPath(programDir)).reminders.tray;
}

}  // namespace

int main(int argc, char* argv[])
{
    using namespace pindor;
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

    const ProgramDirectory programDir = programDirectory();
    const bool withTray = trayWanted(programDir.path);
    const std::unique_ptr<QCoreApplication> app =
        withTray ? trayApplication(argc, argv) : std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("pindor-reminders"));
    InstanceLock lock;
    qint64 holder = 0;
    if (!lock.tryLock(&holder)) {
        logLine(QStringLiteral("Der Erinnerungsdienst läuft in dieser Sitzung bereits "
                               "(Prozess %1); dieser Start endet.")
                    .arg(holder));
        return 1;
    }
    quitEventLoopOnSignals();

    prepareProgramDirectory(programDir);
    SystemMomentClock clock;
    LogNotifier logNotifier(logLine);
    std::unique_ptr<TrayIcon> tray;
    std::unique_ptr<TrayNotifier> trayNotifier;
    if (withTray) {
        if (drawsOffScreen())
            logLine(QStringLiteral("Keine Anzeige erreichbar: kein Symbol im Infobereich."));
        tray = std::make_unique<TrayIcon>();
        trayNotifier = std::make_unique<TrayNotifier>(
            [icon = tray.get()](const QString& summary, const QString& body) {
                return icon->showMessage(summary, body);
            },
            logNotifier);
        QObject::connect(tray.get(), &TrayIcon::messageClicked, trayNotifier.get(),
                         &TrayNotifier::messageClicked);
        QObject::connect(tray.get(), &TrayIcon::quitRequested, app.get(), &QCoreApplication::quit);
    }
    // Without a notification server: the tray's messages where the tray runs, else the log.
    Notifier& fallback = trayNotifier ? static_cast<Notifier&>(*trayNotifier) : logNotifier;
    DBusNotifier notifier(QDBusConnection::sessionBus(), fallback, logLine);
    ReminderService service(clock, notifier, ReminderStateFile(ReminderStateFile::defaultPath()),
                            programDir.path, logLine);
    SleepWatch sleep(QDBusConnection::systemBus());
    QObject::connect(&sleep, &SleepWatch::resumed, &service, &ReminderService::wake);
    WindowOpener window(QDBusConnection::sessionBus(),
                        QCoreApplication::applicationDirPath() + QStringLiteral("/pindor"));
    QObject::connect(&service, &ReminderService::showDayRequested, &window, &WindowOpener::showDay);
    if (tray) {
        tray->follow(service);
        QObject::connect(tray.get(), &TrayIcon::openRequested, &window, &WindowOpener::showDay);
    }

    service.start();
    const int code = app->exec();
    service.stop();
    return code;
}

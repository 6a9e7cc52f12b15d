#pragma once

#include <QCoreApplication>
#include <QString>
#include <memory>

namespace pindor {

class Notifier;
class ReminderService;
class WindowOpener;

// What a program adds to the reminder service: pindor-reminders nothing, pindor-reminders-tray
// its application with widgets, the tray's messages and the icon.
class ServiceFront {
  public:
    virtual ~ServiceFront() = default;
    virtual std::unique_ptr<QCoreApplication> application(int& argc, char** argv);
    // The folder of the installed programs: where the program directory is decided from and
    // where `pindor` is started from.
    virtual QString folderOfPrograms();
    // Where notifications go without a notification server; `log` writes them to the log.
    virtual Notifier& fallback(Notifier& log) { return log; }
    // The service runs, and "Anzeigen" goes to `window`.
    virtual void attach(ReminderService& service, WindowOpener& window) {}
    // The service has stopped; the application ends next, after every widget.
    virtual void stopped() {}
};

// The service from the command line to its end; the exit code.
int runService(int argc, char** argv, ServiceFront& front);

// A line of the service's log (stderr).
void serviceLog(const QString& line);

}  // namespace pindor

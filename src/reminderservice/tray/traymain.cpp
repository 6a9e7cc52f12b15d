// pindor-reminders-tray: the reminder service with its icon in the tray, as pindor-reminders
// starts it when the settings ask for the icon.
#include "reminderservice/reminderservice.h"
#include "reminderservice/servicerun.h"
#include "reminderservice/tray/trayicon.h"
#include "reminderservice/tray/traynotifier.h"
#include "reminderservice/windowopener.h"
#include "system/programdir.h"

namespace {

using namespace pindor;

class TrayFront : public ServiceFront {
  public:
    std::unique_ptr<QCoreApplication> application(int& argc, char** argv) override
    {
        auto app = trayApplication(argc, argv);
        if (drawsOffScreen())
            serviceLog(QStringLiteral("Keine Anzeige erreichbar: kein Symbol im Infobereich."));
        tray_ = std::make_unique<TrayIcon>();
        QObject::connect(tray_.get(), &TrayIcon::quitRequested, app.get(), &QCoreApplication::quit);
        return app;
    }

    // Installed, this program lies in libexec, apart from pindor-reminders and pindor; their
    // folder decides where the settings are, as for pindor-reminders itself.
    QString folderOfPrograms() override
    {
        return programsFolder(executableFolder(), QStringLiteral(PINDOR_BINDIR_FROM_TRAY),
                              QStringLiteral("pindor-reminders"));
    }

    // Without a notification server: the tray's messages, else the log.
    Notifier& fallback(Notifier& log) override
    {
        notifier_ = std::make_unique<TrayNotifier>(
            [icon = tray_.get()](const QString& summary, const QString& body) {
                return icon->showMessage(summary, body);
            },
            log);
        QObject::connect(tray_.get(), &TrayIcon::messageClicked, notifier_.get(),
                         &TrayNotifier::messageClicked);
        return *notifier_;
    }

    void attach(ReminderService& service, WindowOpener& window) override
    {
        tray_->follow(service);
        QObject::connect(tray_.get(), &TrayIcon::openRequested, &window, &WindowOpener::showDay);
        // "Beenden": the notifications go with the service.
        QObject::connect(tray_.get(), &TrayIcon::quitRequested, &service,
                         &ReminderService::closeNotifications);
    }

    void stopped() override { tray_.reset(); }

  private:
    std::unique_ptr<TrayIcon> tray_;
    std::unique_ptr<TrayNotifier> notifier_;
};

}  // namespace

int main(int argc, char* argv[])
{
    TrayFront tray;
    return runService(argc, argv, tray);
}

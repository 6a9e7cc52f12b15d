#pragma once

#include "calendar/datetime.h"

#include <QMenu>
#include <QObject>
#include <QSystemTrayIcon>
#include <memory>

class QCoreApplication;

namespace pindor {

class ReminderService;

// The service's icon in the tray, with a menu of today's entries (shown, not chosen),
// "Pindor öffnen", "Erinnerungen für eine Stunde aussetzen" and "Beenden".
class TrayIcon : public QObject {
    Q_OBJECT

  public:
    explicit TrayIcon(QObject* parent = nullptr);

    // Today's entries come from the service's evaluation, and the pause goes to it.
    void follow(ReminderService& service);
    // A message at the icon; false when there is no tray to show it.
    bool showMessage(const QString& summary, const QString& body);

    QMenu& menu() { return menu_; }

    // How long "Erinnerungen für eine Stunde aussetzen" holds the reminders back.
    static constexpr int PauseMinutes = 60;

  signals:
    // "Pindor öffnen": the window on today.
    void openRequested(pindor::DayNumber day);
    void quitRequested();
    void messageClicked();

  private:
    void fillMenu();

    ReminderService* service_ = nullptr;
    QMenu menu_;
    QSystemTrayIcon icon_;
};

// The application of a service with a tray icon: a QApplication that does not end when a menu
// closes, and that runs off the screen where the display cannot be reached.
std::unique_ptr<QCoreApplication> trayApplication(int& argc, char** argv);
// Whether the application runs off the screen, without a tray.
bool drawsOffScreen();

}  // namespace pindor

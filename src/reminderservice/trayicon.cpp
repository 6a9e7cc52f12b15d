/*
 * Builds the tray icon and its context menu, and rebuilds the menu whenever the followed service
 * reloads. The constructor fills the menu before any service is known, with only the three fixed
 * actions. follow stores the service, connects reloaded to fillMenu and fills the menu again with
 * today's entries. trayApplication makes a QApplication that stays running when its last window
 * closes.
 */
#include "trayicon.h"

#include "reminderservice.h"

#include <QApplication>

namespace pindor {

TrayIcon::TrayIcon(QObject* parent) : QObject(parent)
{
    icon_.setIcon(QIcon(QStringLiteral(":/icons/pindor-48.png")));
    icon_.setToolTip(QStringLiteral("Pindor"));
    icon_.setContextMenu(&menu_);
    // A click on a tray message is passed on as this object's own messageClicked.
    connect(&icon_, &QSystemTrayIcon::messageClicked, this, &TrayIcon::messageClicked);
    fillMenu();
    icon_.show();
}

void TrayIcon::follow(ReminderService& service)
{
    service_ = &service;
    connect(&service, &ReminderService::reloaded, this, &TrayIcon::fillMenu);
    fillMenu();
}

bool TrayIcon::showMessage(const QString& summary, const QString& body)
{
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        return false;
    icon_.showMessage(summary, body, icon_.icon());
    return true;
}

void TrayIcon::fillMenu()
{
    // The menu is cleared first, so entries from the previous reload do not pile up.
    menu_.clear();
    // Entries appear only once a service is followed. Each is shown disabled, with '&' doubled so
    // that it reads as written.
    if (service_) {
        // A menu takes '&' as the mark of a shortcut letter.
        for (QString entry : service_->source().todaysEntries())
            menu_.addAction(entry.replace(u'&', QStringLiteral("&&")))->setEnabled(false);
    }
    menu_.addSeparator();
    // The actions check service_ again because the menu exists before follow sets it.
    menu_.addAction(QStringLiteral("Pindor öffnen"), this, [this] {
        if (service_)
            emit openRequested(service_->source().day());
    });
    // The pause lasts PauseMinutes, which is 60.
    menu_.addAction(QStringLiteral("Erinnerungen für eine Stunde aussetzen"), this, [this] {
        if (service_)
            service_->pauseFor(PauseMinutes);
    });
    menu_.addAction(QStringLiteral("Beenden"), this, &TrayIcon::quitRequested);
}

std::unique_ptr<QCoreApplication> trayApplication(int& argc, char** argv)
{
    auto app = std::make_unique<QApplication>(argc, argv);
    // Closing menus and messages does not end the event loop; only quit ends it.
    app->setQuitOnLastWindowClosed(false);
    return app;
}

}  // namespace pindor

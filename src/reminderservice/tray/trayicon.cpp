#include "reminderservice/tray/trayicon.h"

#include "reminderservice/reminderservice.h"

#include <QApplication>

namespace pindor {

TrayIcon::TrayIcon(QObject* parent) : QObject(parent)
{
    icon_.setIcon(QIcon(QStringLiteral(":/icons/pindor-48.png")));
    icon_.setToolTip(QStringLiteral("Pindor"));
    icon_.setContextMenu(&menu_);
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
    menu_.clear();
    if (service_) {
        // A menu takes '&' as the mark of a shortcut letter.
        for (QString entry : service_->source().todaysEntries())
            menu_.addAction(entry.replace(u'&', QStringLiteral("&&")))->setEnabled(false);
    }
    menu_.addSeparator();
    menu_.addAction(QStringLiteral("Pindor öffnen"), this, [this] {
        if (service_)
            emit openRequested(service_->source().day());
    });
    menu_.addAction(QStringLiteral("Erinnerungen für eine Stunde aussetzen"), this, [this] {
        if (service_)
            service_->pauseFor(PauseMinutes);
    });
    menu_.addAction(QStringLiteral("Beenden"), this, &TrayIcon::quitRequested);
}

namespace {

// The platforms Qt tries in turn, with drawing off the screen last: a display that is named but
// not reachable (a session still starting, a stale DISPLAY) would otherwise end the service at
// its start. Off the screen there is no tray, and the messages go to the log.
QByteArray platformsWithFallback()
{
    QByteArray platforms = qgetenv("QT_QPA_PLATFORM");
    if (platforms.isEmpty())
        platforms = qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ? "wayland;xcb" : "xcb";
    if (!platforms.contains("offscreen"))
        platforms += ";offscreen";
    return platforms;
}

}  // namespace

std::unique_ptr<QCoreApplication> trayApplication(int& argc, char** argv)
{
    const bool platformSet = qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    qputenv("QT_QPA_PLATFORM", platformsWithFallback());
    auto app = std::make_unique<QApplication>(argc, argv);
    // The window the service starts chooses its platform as it would without the service.
    if (platformSet)
        qputenv("QT_QPA_PLATFORM", platform);
    else
        qunsetenv("QT_QPA_PLATFORM");
    app->setQuitOnLastWindowClosed(false);
    return app;
}

bool drawsOffScreen()
{
    return QGuiApplication::platformName() == QLatin1StringView("offscreen");
}

}  // namespace pindor

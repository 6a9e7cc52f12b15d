/*
 * Shows each notification as a tray message, and hands it to the fallback notifier when the tray
 * cannot show it. The fallback's action and dismissal signals are forwarded as its own, so the
 * service listens to one notifier.
 */
#include "reminderservice/tray/traynotifier.h"

namespace pindor {

TrayNotifier::TrayNotifier(ShowMessage showMessage, Notifier& fallback, QObject* parent)
    : Notifier(parent), showMessage_(std::move(showMessage)), fallback_(fallback)
{
    connect(&fallback_, &Notifier::actionInvoked, this, &Notifier::actionInvoked);
    connect(&fallback_, &Notifier::dismissed, this, &Notifier::dismissed);
}

void TrayNotifier::show(const Notification& notification)
{
    if (showMessage_(notification.summary, notification.body))
        lastKey_ = notification.key;
    else
        fallback_.show(notification);
}

void TrayNotifier::messageClicked()
{
    // Until some message has been shown the key is empty, and a click does nothing.
    if (!lastKey_.isEmpty())
        emit actionInvoked(lastKey_, NotificationAction::Show);
}

}  // namespace pindor

#include "dbusnotifier.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace pindor {

namespace {

const QString Service = QStringLiteral("org.freedesktop.Notifications");
const QString Path = QStringLiteral("/org/freedesktop/Notifications");
const QString Interface = QStringLiteral("org.freedesktop.Notifications");

// NotificationClosed's reason when the user closed it.
constexpr uint DismissedByUser = 2;

struct ActionRow {
    const char* key;
    const char* label;
    NotificationAction action;
};
// "default" is a click on the notification itself.
constexpr ActionRow Actions[] = {
    {"default", "Anzeigen", NotificationAction::Show},
    {"show", "Anzeigen", NotificationAction::Show},
    {"snooze", "In 10 Minuten erinnern", NotificationAction::Snooze},
    {"done", "Erledigt", NotificationAction::Done},
};

QStringList actionList()
{
    QStringList list;
    for (const ActionRow& row : Actions)
        list << QString::fromLatin1(row.key) << QString::fromUtf8(row.label);
    return list;
}

QDBusMessage call(const QString& method)
{
    return QDBusMessage::createMethodCall(Service, Path, Interface, method);
}

}  // namespace

DBusNotifier::DBusNotifier(QDBusConnection bus, Notifier& fallback, Log log, QObject* parent)
    : Notifier(parent), bus_(std::move(bus)), fallback_(fallback), log_(std::move(log))
{
    connect(&fallback_, &Notifier::actionInvoked, this, &Notifier::actionInvoked);
    connect(&fallback_, &Notifier::dismissed, this, &Notifier::dismissed);
    if (!bus_.isConnected())
        return;
    bus_.connect(QString(), Path, Interface, QStringLiteral("ActionInvoked"), this,
                 SLOT(onActionInvoked(uint, QString)));
    bus_.connect(QString(), Path, Interface, QStringLiteral("NotificationClosed"), this,
                 SLOT(onNotificationClosed(uint, uint)));
    bus_.callWithCallback(call(QStringLiteral("GetCapabilities")), this,
                          SLOT(onCapabilities(QStringList)));
}

void DBusNotifier::onCapabilities(const QStringList& capabilities)
{
    bodyMarkup_ = capabilities.contains(QStringLiteral("body-markup"));
}

QString DBusNotifier::bodyText(const QString& text) const
{
    // A server that reads markup would take "<" and "&" of an entry's text as tags.
    return bodyMarkup_ ? text.toHtmlEscaped() : text;
}

void DBusNotifier::show(const Notification& notification)
{
    if (!bus_.isConnected()) {
        failed(notification, QStringLiteral("kein Sitzungsbus"));
        return;
    }
    QDBusMessage message = call(QStringLiteral("Notify"));
    const QVariantMap hints{
        {QStringLiteral("resident"), true},
        {QStringLiteral("desktop-entry"), QString::fromLatin1(IconName)},
    };
    message << QStringLiteral("Pindor") << uint(0) << QString::fromLatin1(IconName)
            << notification.summary << bodyText(notification.body) << actionList() << hints
            << int(0);
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(message), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, notification](QDBusPendingCallWatcher* w) {
                const QDBusPendingReply<uint> reply = *w;
                if (reply.isError())
                    failed(notification, reply.error().message());
                else
                    sent(notification, reply.value());
                w->deleteLater();
            });
}

void DBusNotifier::sent(const Notification& notification, uint id)
{
    keys_.insert(id, notification.key);
    serverMissingLogged_ = false;
}

void DBusNotifier::failed(const Notification& notification, const QString& error)
{
    if (!serverMissingLogged_)
        log_(QStringLiteral("Keine Benachrichtigung möglich (%1).").arg(error));
    serverMissingLogged_ = true;
    fallback_.show(notification);
}

void DBusNotifier::onActionInvoked(uint id, const QString& actionKey)
{
    const auto it = keys_.constFind(id);
    if (it == keys_.constEnd())
        return;
    for (const ActionRow& row : Actions) {
        if (actionKey == QLatin1StringView(row.key)) {
            const QString key = *it;
            // Answered: the notification goes, and its closing is no dismissal.
            keys_.remove(id);
            close(id);
            emit actionInvoked(key, row.action);
            return;
        }
    }
}

void DBusNotifier::onNotificationClosed(uint id, uint reason)
{
    const QString key = keys_.take(id);
    if (!key.isEmpty() && reason == DismissedByUser)
        emit dismissed(key);
}

void DBusNotifier::close(uint id)
{
    QDBusMessage message = call(QStringLiteral("CloseNotification"));
    message << id;
    bus_.asyncCall(message);
}

}  // namespace pindor

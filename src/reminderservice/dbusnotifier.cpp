/*
 * Sends reminders to the desktop notification server on the session bus and turns the server's
 * ActionInvoked and NotificationClosed signals back into the Notifier's signals. The constructor
 * asks for the bus id, the server's current owner and its capabilities, and subscribes to both
 * signals; each answer arrives later through a slot. show() posts Notify without waiting: a reply
 * files the notification's name with its key in keys_, and an error hands the notification to the
 * fallback. Signals count only when they come from owner_, and an answered or closed name leaves
 * keys_, so one name yields at most one actionInvoked or dismissed.
 */
#include "dbusnotifier.h"

#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>

namespace pindor {

namespace {

const QString Service = QStringLiteral("org.freedesktop.Notifications");
const QString Path = QStringLiteral("/org/freedesktop/Notifications");
const QString Interface = QStringLiteral("org.freedesktop.Notifications");

// NotificationClosed's reason when the user closed it.
constexpr uint DismissedByUser = 2;
// Closing the notifications at the end waits this long at most for the server.
constexpr int CloseTimeoutMs = 2000;

// One action the notifications offer: the key the server reports back, the label it shows, and the
// action it stands for.
struct ActionRow {
    const char* key;
    const char* label;
    NotificationAction action;
};
// "default" is a click on the notification itself; servers offer it in their menus under its
// label, so "Anzeigen" has no button of its own.
constexpr ActionRow Actions[] = {
    {"default", "Anzeigen", NotificationAction::Show},
    {"snooze", "In 10 Minuten erinnern", NotificationAction::Snooze},
    {"done", "Erledigt", NotificationAction::Done},
};

// Notify takes actions as a flat list of key, label, key, label, in the order of Actions.
QStringList actionList()
{
    QStringList list;
    for (const ActionRow& row : Actions)
        list << QString::fromLatin1(row.key) << QString::fromUtf8(row.label);
    return list;
}

// Addressed to the well-known name, so the bus delivers it to whichever program owns that name at
// the time.
QDBusMessage call(const QString& method)
{
    return QDBusMessage::createMethodCall(Service, Path, Interface, method);
}

// A call on the bus daemon itself, not on the notification server.
QDBusMessage busCall(const QString& method)
{
    return QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
                                          QStringLiteral("/org/freedesktop/DBus"),
                                          QStringLiteral("org.freedesktop.DBus"), method);
}

}  // namespace

// The fallback's signals are passed on, so the service sees one notifier whichever one showed the
// notification. Without a bus nothing more is set up, and show() hands every notification to the
// fallback.
DBusNotifier::DBusNotifier(QDBusConnection bus, Notifier& fallback, Log log, QObject* parent)
    : Notifier(parent), bus_(std::move(bus)), fallback_(fallback), log_(std::move(log))
{
    connect(&fallback_, &Notifier::actionInvoked, this, &Notifier::actionInvoked);
    connect(&fallback_, &Notifier::dismissed, this, &Notifier::dismissed);
    if (!bus_.isConnected())
        return;
    // The bus daemon itself answers at once.
    const QDBusMessage id = bus_.call(busCall(QStringLiteral("GetId")), QDBus::Block, 2000);
    // An error or an empty reply leaves busId_ empty, and every name then starts with "/".
    if (id.type() == QDBusMessage::ReplyMessage && !id.arguments().isEmpty())
        busId_ = id.arguments().constFirst().toString();

    // The watcher keeps owner_ current when a server starts, ends or is replaced. GetNameOwner
    // fills owner_ for a server that already runs. Its error reply, when no one owns the name,
    // reaches no slot, and owner_ stays empty.
    ownerWatch_ =
        new QDBusServiceWatcher(Service, bus_, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(ownerWatch_, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString&, const QString&, const QString& owner) { onNameOwner(owner); });
    QDBusMessage owner = busCall(QStringLiteral("GetNameOwner"));
    owner << Service;
    bus_.callWithCallback(owner, this, SLOT(onNameOwner(QString)));

    // An empty sender matches a signal from any program. fromServer checks the message's sender
    // afterwards.
    bus_.connect(QString(), Path, Interface, QStringLiteral("ActionInvoked"), this,
                 SLOT(onActionInvoked(uint, QString, QDBusMessage)));
    bus_.connect(QString(), Path, Interface, QStringLiteral("NotificationClosed"), this,
                 SLOT(onNotificationClosed(uint, uint, QDBusMessage)));
    bus_.callWithCallback(call(QStringLiteral("GetCapabilities")), this,
                          SLOT(onCapabilities(QStringList)));
}

void DBusNotifier::onNameOwner(const QString& owner)
{
    owner_ = owner;
}

void DBusNotifier::onCapabilities(const QStringList& capabilities)
{
    // Until this answer comes, bodyMarkup_ stays true and bodies are escaped.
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
    // "resident" asks the server to keep the notification after an action. The replaces-id 0 asks
    // for a new notification, and the expire timeout 0 means it never expires.
    const QVariantMap hints{
        {QStringLiteral("resident"), true},
        {QStringLiteral("desktop-entry"), QString::fromLatin1(IconName)},
    };
    message << QStringLiteral("Pindor") << uint(0) << QString::fromLatin1(IconName)
            << notification.summary << bodyText(notification.body) << actionList() << hints
            << int(0);
    // The watcher is a child of this object and is deleted after its answer. The lambda keeps its
    // own copy of the notification, for the fallback.
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(message), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, notification](QDBusPendingCallWatcher* w) {
                const QDBusPendingReply<uint> reply = *w;
                if (reply.isError())
                    failed(notification, reply.error().message());
                else
                    sent(notification, reply.value(), reply.reply().service());
                w->deleteLater();
            });
}

// For example, bus id "abc", server ":1.42" and id 7 give "abc/:1.42/7".
QString DBusNotifier::nameOf(const QString& server, uint id) const
{
    return busId_ + u'/' + server + u'/' + QString::number(id);
}

void DBusNotifier::sent(const Notification& notification, uint id, const QString& server)
{
    // The server that answered owns the name now.
    owner_ = server;
    const QString name = nameOf(server, id);
    keys_.insert(name, notification.key);
    // A delivery ends a run of failures, so the next failure is logged again.
    serverMissingLogged_ = false;
    emit delivered(notification.key, name);
}

void DBusNotifier::failed(const Notification& notification, const QString& error)
{
    // Only the first failure of a run is logged; the rest go to the fallback without a line.
    if (!serverMissingLogged_)
        log_(QStringLiteral("Keine Benachrichtigung möglich (%1).").arg(error));
    serverMissingLogged_ = true;
    fallback_.show(notification);
}

void DBusNotifier::adopt(const QString& notification)
{
    // A name restored from the state file is also its own key, so an action on it reports the name
    // as the key.
    keys_.insert(notification, notification);
}

QString DBusNotifier::fromServer(uint id, const QDBusMessage& message) const
{
    // Empty when no server owns the name now, or when the signal came from another sender.
    if (owner_.isEmpty() || message.service() != owner_)
        return {};
    return nameOf(owner_, id);
}

void DBusNotifier::onActionInvoked(uint id, const QString& actionKey, const QDBusMessage& message)
{
    const QString name = fromServer(id, message);
    const auto it = keys_.constFind(name);
    // Names of other programs' notifications, names already answered, and unknown action keys are
    // all ignored.
    if (name.isEmpty() || it == keys_.constEnd())
        return;
    for (const ActionRow& row : Actions) {
        if (actionKey == QLatin1StringView(row.key)) {
            const QString key = *it;
            // Answered: the notification goes, and its closing is no dismissal.
            keys_.remove(name);
            close(id);
            emit actionInvoked(key, row.action);
            return;
        }
    }
}

void DBusNotifier::onNotificationClosed(uint id, uint reason, const QDBusMessage& message)
{
    const QString name = fromServer(id, message);
    if (name.isEmpty())
        return;
    const QString key = keys_.take(name);
    // Only a close by the user is a dismissal. Any other reason drops the entry without a signal.
    if (!key.isEmpty() && reason == DismissedByUser)
        emit dismissed(key);
}

void DBusNotifier::close(uint id)
{
    QDBusMessage message = call(QStringLiteral("CloseNotification"));
    message << id;
    bus_.asyncCall(message);
}

void DBusNotifier::closeAll()
{
    // Only the current server's: another's are gone with it. The service ends next, so the
    // calls are waited for.
    const QString prefix = nameOf(owner_, 0).chopped(1);
    std::vector<QDBusPendingCall> calls;
    for (auto it = keys_.constBegin(); it != keys_.constEnd(); ++it) {
        if (owner_.isEmpty() || !it.key().startsWith(prefix))
            continue;
        QDBusMessage message = call(QStringLiteral("CloseNotification"));
        message << it.key().sliced(prefix.size()).toUInt();
        calls.push_back(bus_.asyncCall(message, CloseTimeoutMs));
    }
    // Every entry goes, including those of other servers, whose notifications are not closed.
    keys_.clear();
    // Each call waits for its answer at most CloseTimeoutMs.
    for (QDBusPendingCall& pending : calls)
        pending.waitForFinished();
}

}  // namespace pindor

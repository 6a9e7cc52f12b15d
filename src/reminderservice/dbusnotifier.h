#pragma once

#include "reminders/notifier.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QHash>
#include <functional>

class QDBusServiceWatcher;

namespace pindor {

// Desktop notifications through org.freedesktop.Notifications on the session bus: no expiry,
// resident, with the actions "Anzeigen" (a click on the notification), "In 10 Minuten erinnern"
// and "Erledigt". Every call is made without waiting for its answer. Where no server answers
// (or there is no bus at all) the notification goes to `fallback`.
//
// A notification is named by the bus, the server that showed it and the server's id for it, so
// that a later run of the service can answer it while that server runs, and never takes another
// server's id for one of its own. Answers count only from the current owner of the server's name:
// any program of the session can send a signal that looks like one.
class DBusNotifier : public Notifier {
    Q_OBJECT

  public:
    using Log = std::function<void(const QString& line)>;

    DBusNotifier(QDBusConnection bus, Notifier& fallback, Log log, QObject* parent = nullptr);
    void show(const Notification& notification) override;
    void adopt(const QString& notification) override;
    void closeAll() override;

    // The icon and desktop entry the notifications name.
    static constexpr const char* IconName = "org.pindor.Pindor";

  private slots:
    // QtDBus connects signals of the bus by their signatures only; the message tells the sender.
    void onActionInvoked(uint id, const QString& actionKey, const QDBusMessage& message);
    void onNotificationClosed(uint id, uint reason, const QDBusMessage& message);
    void onCapabilities(const QStringList& capabilities);
    void onNameOwner(const QString& owner);

  private:
    void sent(const Notification& notification, uint id, const QString& server);
    void failed(const Notification& notification, const QString& error);
    void close(uint id);
    QString bodyText(const QString& text) const;
    // The name of the server's notification `id`, when `message` comes from the current owner.
    QString fromServer(uint id, const QDBusMessage& message) const;
    QString nameOf(const QString& server, uint id) const;

    QDBusConnection bus_;
    Notifier& fallback_;
    Log log_;
    QString busId_;  // the session bus's own id: another bus, another session
    QString owner_;  // the unique bus name of the server that owns the service name now
    QDBusServiceWatcher* ownerWatch_ = nullptr;
    QHash<QString, QString> keys_;  // the key of each open notification of ours, by its name
    bool bodyMarkup_ = true;        // until the server says otherwise
    bool serverMissingLogged_ = false;
};

}  // namespace pindor

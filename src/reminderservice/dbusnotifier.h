#pragma once

#include "reminders/notifier.h"

#include <QDBusConnection>
#include <QHash>
#include <functional>

namespace pindor {

// Desktop notifications through org.freedesktop.Notifications on the session bus: no expiry,
// resident, with the actions "Anzeigen", "In 10 Minuten erinnern" and "Erledigt". Every call is
// made without waiting for its answer. Where no server answers (or there is no bus at all) the
// notification goes to `fallback`.
class DBusNotifier : public Notifier {
    Q_OBJECT

  public:
    using Log = std::function<void(const QString& line)>;

    DBusNotifier(QDBusConnection bus, Notifier& fallback, Log log, QObject* parent = nullptr);
    void show(const Notification& notification) override;

    // The icon and desktop entry the notifications name.
    static constexpr const char* IconName = "org.pindor.Pindor";

  private slots:
    // QtDBus connects signals of the bus by their signatures only.
    void onActionInvoked(uint id, const QString& actionKey);
    void onNotificationClosed(uint id, uint reason);
    void onCapabilities(const QStringList& capabilities);

  private:
    void sent(const Notification& notification, uint id);
    void failed(const Notification& notification, const QString& error);
    void close(uint id);
    QString bodyText(const QString& text) const;

    QDBusConnection bus_;
    Notifier& fallback_;
    Log log_;
    QHash<uint, QString> keys_;  // the server's id of each open notification of ours
    bool bodyMarkup_ = true;     // until the server says otherwise
    bool serverMissingLogged_ = false;
};

}  // namespace pindor

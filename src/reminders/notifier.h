#pragma once

#include "calendar/datetime.h"

#include <QObject>
#include <QString>

namespace pindor {

// What the user can do with a notification.
enum class NotificationAction {
    Show,    // "Anzeigen": the window on the reminder's day
    Snooze,  // "In 10 Minuten erinnern"
    Done,    // "Erledigt"
};

// One desktop notification. `key` names what it stands for (one reminder, or the missed
// reminders of one catch-up); actions and closing report it back.
struct Notification {
    QString key;
    QString summary;
    QString body;
    DayNumber day = 0;  // the day "Anzeigen" opens
};

// Shows notifications and reports what the user did with them. Never blocks.
class Notifier : public QObject {
    Q_OBJECT

  public:
    using QObject::QObject;
    virtual void show(const Notification& notification) = 0;
    // A notification an earlier run showed, by the name `delivered` gave it: its answers come
    // under that name as key. Where it is not on the screen any more, nothing comes.
    virtual void adopt(const QString& notification) { Q_UNUSED(notification); }
    // Closes every notification shown or adopted, before the service ends for good.
    virtual void closeAll() {}

  signals:
    // The notification of `key` is on the screen, named `notification` for a later run.
    void delivered(const QString& key, const QString& notification);
    void actionInvoked(const QString& key, pindor::NotificationAction action);
    // Closed by the user without an action.
    void dismissed(const QString& key);
};

}  // namespace pindor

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

  signals:
    void actionInvoked(const QString& key, pindor::NotificationAction action);
    // Closed by the user without an action.
    void dismissed(const QString& key);
};

}  // namespace pindor

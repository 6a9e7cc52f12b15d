#pragma once

#include "reminders/notifier.h"

#include <QStringList>
#include <vector>

namespace pindor {

// Keeps every notification it is asked to show; actions are played back by the test.
class RecordingNotifier : public Notifier {
  public:
    void show(const Notification& notification) override { shown.push_back(notification); }
    void adopt(const QString& notification) override { adopted << notification; }
    void closeAll() override { ++closedAll; }

    // "summary|body" of each notification shown, in the order shown.
    QStringList summaries() const
    {
        QStringList list;
        for (const Notification& n : shown)
            list << n.summary + u'|' + n.body;
        return list;
    }

    std::vector<Notification> shown;
    QStringList adopted;
    int closedAll = 0;
};

}  // namespace pindor

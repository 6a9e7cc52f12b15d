#pragma once

#include "reminders/notifier.h"

#include <functional>

namespace pindor {

// The last resort where nothing can show a notification: each one is a line of the log.
class LogNotifier : public Notifier {
    Q_OBJECT

  public:
    using Log = std::function<void(const QString& line)>;
    explicit LogNotifier(Log log, QObject* parent = nullptr)
        : Notifier(parent), log_(std::move(log))
    {}
    void show(const Notification& notification) override
    {
        QString body = notification.body;
        body.replace(u'\n', QStringLiteral(" / "));
        log_(notification.summary + QStringLiteral(" \u2013 ") + body);
    }

  private:
    Log log_;
};

}  // namespace pindor

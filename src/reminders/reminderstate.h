#pragma once

#include "reminders/duereminders.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <map>
#include <optional>

namespace pindor {

// What the service did with one reminder. The reminder itself is kept too, so that a snoozed one
// can come back after a restart even when its line has changed meanwhile.
struct ReminderRecord {
    Reminder reminder;
    bool announced = false;
    bool acknowledged = false;
    QDateTime snoozedUntil;  // invalid: not snoozed
    // The notification that shows it, as the notifier names it, while it may still be on the
    // screen: a later run of the service answers it too. Empty for none.
    QString notification;
};

// Everything the service must remember across a restart: the reminders it announced,
// acknowledged or snoozed, and the moment up to which every reminder was handled.
struct ReminderState {
    // Reminders due up to this moment have been dealt with; invalid before the first run.
    QDateTime handledUntil;
    // Reminders due up to this moment were let pass while reminders were switched off: none of
    // them is announced later, not even as an entry added late. Invalid when never.
    QDateTime silentUntil;
    std::map<QString, ReminderRecord> records;  // by reminder id

    // Drops the records of reminders that were due more than `keepDays` days before
    // handledUntil and wait for no snooze: no query reaches back to them any more.
    void prune(int keepDays = 2);
};

// The largest state file read; a larger file is no state of ours.
constexpr qint64 MaxStateBytes = 16 * 1024 * 1024;

// The state as stored: compact UTF-8 JSON, moments in UTC (so the hour a clock change repeats
// stays unambiguous), never more than `maxBytes`: where the records would make it larger, the
// oldest (by due moment) are left out.
QByteArray serializeState(const ReminderState& state, qint64 maxBytes = MaxStateBytes);
// Empty when the bytes are not a state this service wrote.
std::optional<ReminderState> parseState(const QByteArray& bytes);

// The state file $XDG_STATE_HOME/pindor/reminders.json (default ~/.local/state/pindor/).
class ReminderStateFile {
  public:
    explicit ReminderStateFile(QString path) : path_(std::move(path)) {}

    // The folder's file for this environment; empty when neither XDG_STATE_HOME (absolute) nor
    // HOME is set.
    static QString defaultPath();

    // A missing file is a first start (an empty state); `unreadable` is set for a file that is
    // there but cannot be read or parsed, which also starts empty.
    ReminderState load(bool* unreadable = nullptr) const;
    // Replaces the file in one step (the folder is made when missing). False when it failed, with
    // `error` saying why (the system's words where it gave any): the old file stays as it was.
    // Something other than a regular file at the path (a device, a FIFO, a folder, a link to one
    // of them) is refused, never replaced.
    bool save(const ReminderState& state, QString& error) const;
    bool save(const ReminderState& state) const;
    const QString& path() const { return path_; }

  private:
    QString path_;
};

}  // namespace pindor

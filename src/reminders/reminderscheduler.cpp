#include "reminders/reminderscheduler.h"

#include "reminders/notificationtexts.h"

#include "calendar/dates.h"

#include <algorithm>

namespace pindor {

ReminderScheduler::ReminderScheduler(ReminderState& state, Notifier& notifier)
    : state_(state), notifier_(notifier)
{}

QDateTime ReminderScheduler::catchUpStart(const QDateTime& now) const
{
    const QDateTime earliest = now.addDays(-CatchUpDays);
    if (!state_.handledUntil.isValid())
        return now.date().startOfDay();
    return std::max(state_.handledUntil, earliest);
}

bool ReminderScheduler::isDealtWith(const QString& id) const
{
    const auto it = state_.records.find(id);
    return it != state_.records.end() && (it->second.announced || it->second.acknowledged);
}

bool ReminderScheduler::announceDue(const QDateTime& now, const ReminderQuery& query)
{
    const bool firstRun = !state_.handledUntil.isValid();
    const QDateTime from = catchUpStart(now);
    const QDateTime onTimeFrom = now.addSecs(-OnTimeSeconds);
    std::vector<Reminder> onTime;
    std::vector<Reminder> missed;
    for (const Reminder& r : query(from, now.addSecs(1))) {
        // The handled moment itself was looked at by the run before; the first run's start of
        // the day was not, and an entry at midnight (AllDayHour=0) falls due exactly then.
        const bool handledBefore = firstRun ? r.due < from : r.due <= from;
        if (handledBefore || r.due > now || isDealtWith(r.id))
            continue;
        if (r.due >= onTimeFrom)
            onTime.push_back(r);
        // Before the first run nothing was promised for a time of day that has passed.
        else if (!(firstRun && hasTimeOfDay(r)))
            missed.push_back(r);
    }
    std::vector<Reminder> snoozed;
    for (auto& [id, record] : state_.records) {
        if (record.snoozedUntil.isValid() && record.snoozedUntil <= now && !record.acknowledged) {
            record.snoozedUntil = {};
            snoozed.push_back(record.reminder);
        }
    }

    const DayNumber today = dayNumberFromQDate(now.date());
    if (missed.size() == 1)
        onTime.insert(onTime.begin(), missed.front());
    else if (!missed.empty())
        announceMissed(missed, now);
    for (const Reminder& r : onTime)
        announceOne(r, today);
    for (const Reminder& r : snoozed)
        announceOne(r, today);
    const bool changed = !onTime.empty() || !missed.empty() || !snoozed.empty();
    state_.handledUntil = now;
    if (changed)
        state_.prune();
    return changed;
}

bool ReminderScheduler::skipUntil(const QDateTime& now)
{
    if (state_.handledUntil == now)
        return false;
    state_.handledUntil = now;
    return true;
}

void ReminderScheduler::announceOne(const Reminder& reminder, DayNumber today)
{
    ReminderRecord& record = state_.records[reminder.id];
    record.reminder = reminder;
    record.announced = true;
    notifications_[reminder.id] = {reminder.date, {reminder.id}};
    notifier_.show(
        {reminder.id, reminderSummary(reminder, today), reminderBody(reminder), reminder.date});
}

void ReminderScheduler::announceMissed(const std::vector<Reminder>& reminders, const QDateTime& now)
{
    std::vector<Reminder> sorted = reminders;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Reminder& a, const Reminder& b) { return a.due < b.due; });
    const QString key = QStringLiteral("verpasst:") + now.toString(Qt::ISODateWithMs);
    Announced& announced = notifications_[key];
    announced.day = sorted.front().date;
    for (const Reminder& r : sorted) {
        ReminderRecord& record = state_.records[r.id];
        record.reminder = r;
        record.announced = true;
        announced.ids.push_back(r.id);
    }
    notifier_.show({key, missedSummary(sorted.size()), missedBody(sorted), sorted.front().date});
}

QDateTime ReminderScheduler::nextDue(const QDateTime& now, const ReminderQuery& query) const
{
    QDateTime next;
    const auto consider = [&next](const QDateTime& moment) {
        if (!next.isValid() || moment < next)
            next = moment;
    };
    for (const Reminder& r : query(now, now.addDays(1))) {
        if (r.due > now && !isDealtWith(r.id))
            consider(r.due);
    }
    for (const auto& [id, record] : state_.records) {
        if (record.snoozedUntil.isValid() && !record.acknowledged)
            consider(std::max(record.snoozedUntil, now));
    }
    return next;
}

std::vector<QString> ReminderScheduler::idsOf(const QString& key) const
{
    const auto it = notifications_.find(key);
    return it == notifications_.end() ? std::vector<QString>{} : it->second.ids;
}

std::optional<DayNumber> ReminderScheduler::dayOf(const QString& key) const
{
    const auto it = notifications_.find(key);
    if (it == notifications_.end())
        return std::nullopt;
    return it->second.day;
}

bool ReminderScheduler::changeRecords(const QString& key,
                                      const std::function<void(ReminderRecord&)>& change)
{
    bool changed = false;
    for (const QString& id : idsOf(key)) {
        const auto it = state_.records.find(id);
        if (it == state_.records.end())
            continue;
        change(it->second);
        changed = true;
    }
    return changed;
}

bool ReminderScheduler::snooze(const QString& key, const QDateTime& now)
{
    return changeRecords(key, [&now](ReminderRecord& record) {
        record.acknowledged = false;
        record.snoozedUntil = now.addSecs(SnoozeMinutes * 60);
    });
}

bool ReminderScheduler::acknowledge(const QString& key)
{
    const bool changed = changeRecords(key, [](ReminderRecord& record) {
        record.acknowledged = true;
        record.snoozedUntil = {};
    });
    notifications_.erase(key);
    return changed;
}

}  // namespace pindor

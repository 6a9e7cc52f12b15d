/*
 * Evaluates the reminder days for the span into a fresh AppointmentLists, then writes each
 * reminder that dueReminders returns for that span as one tab-separated line, with its due moment
 * converted to local time.
 */
#include "duecommand.h"

#include "reminders/duereminders.h"

#include <utility>

namespace pindor {

void printDueReminders(const ReminderSettings& settings, EvaluationInput input, QString terminFile,
                       const QDateTime& from, const QDateTime& to, EvaluationEffects& effects,
                       QTextStream& out)
{
    AppointmentLists lists;
    evaluateReminderDays(std::move(input), settings, from, to, lists, terminFile, effects);
    for (const Reminder& reminder : dueReminders(lists, settings, from, to)) {
        out << reminder.due.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")) << '\t'
            << reminderKindName(reminder.kind) << '\t' << reminder.text << '\n';
    }
}

}  // namespace pindor

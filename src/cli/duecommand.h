#pragma once

#include "appointments/evaluation.h"
#include "settings/settings.h"

#include <QDateTime>
#include <QString>
#include <QTextStream>

namespace pindor {

// `due`: evaluates what the span needs and prints the reminders due from `from` up to `to`, one
// a line: "YYYY-MM-DD HH:MM", a tab, the kind, a tab, the text. The moment is local time.
void printDueReminders(const ReminderSettings& settings, EvaluationInput input, QString terminFile,
                       const QDateTime& from, const QDateTime& to, EvaluationEffects& effects,
                       QTextStream& out);

}  // namespace pindor

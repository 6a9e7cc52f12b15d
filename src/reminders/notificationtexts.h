#pragma once

#include "reminders/duereminders.h"

#include <QString>
#include <vector>

namespace pindor {

// "Pindor: 10.00 Uhr" for an entry with a time of day on `today`, "Pindor: heute" for one without;
// other days are named: "morgen", "in 3 Tagen", "gestern", "am 12.12.".
QString reminderSummary(const Reminder& reminder, DayNumber today);

// The body of a notification: the entry's text as the tree shows it.
QString reminderBody(const Reminder& reminder);

// Several reminders that fell due while nobody could see them: "Verpasst: 3 Erinnerungen".
QString missedSummary(std::size_t count);
// One line each, oldest first: "Sa 12.12. 10.00 Uhr  Post abholen".
QString missedBody(const std::vector<Reminder>& reminders);

}  // namespace pindor

#pragma once

#include "reminders/duereminders.h"

#include <QString>
#include <QTime>
#include <vector>

namespace pindor {

// "Pindor: 10.00 Uhr" for an entry with a time of day on `today`, "Pindor: heute" for one without;
// other days are named: "morgen", "in 3 Tagen", "gestern", "am 12.12.".
QString reminderSummary(const Reminder& reminder, DayNumber today);

// The body of a notification: the entry's text as the tree shows it.
QString reminderBody(const Reminder& reminder);

// Several reminders that fell due while nobody could see them: "Verpasst: 3 Erinnerungen".
QString missedSummary(std::size_t count);
// More reminders than are announced one by one, come at once: "500 Erinnerungen um 18.17 Uhr".
QString togetherSummary(std::size_t count, const QTime& time);
// The body of a notification that stands for several reminders: one line each, in the order
// given, "Sa. 12.12. 10.00 Uhr  Post abholen"; beyond MostListed lines one more says how many
// are not listed ("… und 480 weitere").
QString reminderListBody(const std::vector<Reminder>& reminders);
constexpr std::size_t MostListed = 20;

}  // namespace pindor

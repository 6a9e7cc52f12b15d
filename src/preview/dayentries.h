#pragma once

#include "appointments/evaluation.h"
#include "calendar/datetime.h"

#include <QStringList>

namespace pindor {

// The entries of one day in list order, each as the preview tree writes it: "10.00 Uhr: Post
// abholen" with a time of day, else the text alone.
QStringList dayEntryTexts(const AppointmentLists& lists, DayNumber day);

}  // namespace pindor

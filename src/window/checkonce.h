#pragma once

#include "calendar/datetime.h"

#include <QString>
#include <QStringList>

namespace pindor {

// The once-per-day gate, run before anything else. True means the program must not start.
//
// Each parameter is examined in order, so the last one decides: "/once" (any letter case)
// compares the settings file's Start/Today with `today` (missing or no date reads as
// yesterday); the same day gives true, another day records `today` and gives false. Any other
// parameter gives false. When the file cannot be written the gate stops and gives false, so
// the program starts. Without "/once" the file is neither read nor written.
bool CheckOnce(const QStringList& arguments, const QString& iniPath, DayNumber today);

}  // namespace pindor

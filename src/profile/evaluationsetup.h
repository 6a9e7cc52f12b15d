#pragma once

#include "appointments/evaluation.h"
#include "settings/settings.h"

namespace pindor {

// The evaluation the settings ask for, as the window and the command-line tool run it: the look-
// ahead, the holiday flags, the summer-time rule and the program directory.
EvaluationInput evaluationInput(const Settings& settings, const QString& programDir,
                                DayNumber today, DayNumber selectedDate);

// What loading the settings finds wrong before any file is read; each front end reports it in
// its own way, in this order.
struct SettingsCheck {
    bool coordinatesOutOfRange = false;  // ErrNoSun: both set, one outside ±180 / ±90
    MainFile mainFile;                   // ErrFile when it does not exist
};
SettingsCheck checkSettings(const Settings& settings, const QString& programDir);

}  // namespace pindor

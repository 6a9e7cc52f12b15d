#pragma once

#include "appointments/evaluation.h"
#include "profile/evaluationsetup.h"
#include "settings/settings.h"

#include <functional>

namespace pindor {

// The program directory as a front end starts on it: PDRStart.ini as read, what loading it found
// wrong, and the main file every evaluation starts from.
struct ProgramProfile {
    QString programDir;  // ends in '/'
    Settings settings;
    SettingsCheck check;

    // The main file, absolute, whether it exists or not.
    const QString& mainFile() const { return check.mainFile.path; }
    // The evaluation the settings ask for, around `selectedDate`.
    EvaluationInput evaluationInput(DayNumber today, DayNumber selectedDate) const;
};

// Changes the settings as read before they are checked: pindor-cli's options override them for
// one run.
using SettingsOverrides = std::function<void(Settings&)>;

// Reads PDRStart.ini of `programDir`, applies `overrides` and checks the result. Reports nothing.
ProgramProfile readProgramProfile(const QString& programDir,
                                  const SettingsOverrides& overrides = {});

// Which findings of the check a front end has the start-up report. They differ on purpose; the
// front ends' choices are the constants below.
struct StartupReports {
    bool coordinates = true;                     // ErrNoSun for coordinates out of range
    bool missingMainFile = true;                 // ErrFile for a main file that does not exist
    bool warningBeepForMissingMainFile = false;  // a warning beep just before that ErrFile
};

// pindor-cli prints every finding on stderr.
inline constexpr StartupReports CliStartupReports{
    .coordinates = true, .missingMainFile = true, .warningBeepForMissingMainFile = false};
// The reminder service shows no sun or moon, so the coordinates are none of its business.
inline constexpr StartupReports ServiceStartupReports{
    .coordinates = false, .missingMainFile = true, .warningBeepForMissingMainFile = false};
// The window's sun panel reports the coordinates itself when it hides, as the settings are
// applied: before the start-up's ErrFile, which comes with a beep as the window's boxes of
// missing files do.
inline constexpr StartupReports WindowStartupReports{
    .coordinates = false, .missingMainFile = true, .warningBeepForMissingMainFile = true};

// Gives the findings of `profile` that `reports` asks for to `effects`, in this order: ErrNoSun,
// then ErrFile, each as a message.
void reportProgramProfile(const ProgramProfile& profile, const StartupReports& reports,
                          EvaluationEffects& effects);

// The start-up of pindor-cli and the reminder service: readProgramProfile(), then
// reportProgramProfile(). (The window applies the settings between the two.)
ProgramProfile startProgramProfile(const QString& programDir, const StartupReports& reports,
                                   EvaluationEffects& effects,
                                   const SettingsOverrides& overrides = {});

}  // namespace pindor

/*
 * Copies what the evaluation needs from the settings into an EvaluationInput. It also runs the
 * checks made before any evaluation: the coordinates through sunPanelState() and the main file
 * through resolveMainFile(), relative to the program directory.
 */
#include "profile/evaluationsetup.h"

#include "astro/suntimes.h"

namespace pindor {

EvaluationInput evaluationInput(const Settings& settings, const QString& programDir,
                                DayNumber today, DayNumber selectedDate)
{
    EvaluationInput input;
    input.selectedDate = selectedDate;
    input.lookup = settings.Lookup;
    input.today = today;
    input.holidays = {settings.ShowFeasts, settings.FeastsD, settings.FeastsUS};
    input.sunrise = sunriseFromSettings(settings);
    input.programDir = programDir;
    return input;
}

SettingsCheck checkSettings(const Settings& settings, const QString& programDir)
{
    SettingsCheck check;
    // Only the OutOfRange state sets the flag; every other panel state leaves it false.
    check.coordinatesOutOfRange =
        sunPanelState(settings.Longitude, settings.Latitude) == SunPanelState::OutOfRange;
    check.mainFile = resolveMainFile(settings.File, programDir);
    return check;
}

}  // namespace pindor

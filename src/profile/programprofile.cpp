/*
 * Reads and checks the settings of a program directory and reports what the check found.
 * readProgramProfile() reads PDRStart.ini, applies the overrides, then checks.
 * reportProgramProfile() turns the check into messages, and startProgramProfile() runs the two in
 * that order.
 */
#include "profile/programprofile.h"

#include "messages/messages.h"

namespace pindor {

EvaluationInput ProgramProfile::evaluationInput(DayNumber today, DayNumber selectedDate) const
{
    return pindor::evaluationInput(settings, programDir, today, selectedDate);
}

ProgramProfile readProgramProfile(const QString& programDir, const SettingsOverrides& overrides)
{
    ProgramProfile profile;
    profile.programDir = programDir;
    profile.settings = readSettings(settingsPath(programDir));
    // Overrides come before checkSettings(), so the check and the main file see the overridden
    // values.
    if (overrides)
        overrides(profile.settings);
    profile.check = checkSettings(profile.settings, programDir);
    return profile;
}

void reportProgramProfile(const ProgramProfile& profile, const StartupReports& reports,
                          EvaluationEffects& effects)
{
    // ErrNoSun is given before ErrFile.
    if (reports.coordinates && profile.check.coordinatesOutOfRange)
        effects.message(catalogueMessage(u"ErrNoSun"));
    if (reports.missingMainFile && !profile.check.mainFile.exists) {
        // The beep comes just before the ErrFile message it belongs to.
        if (reports.warningBeepForMissingMainFile)
            effects.warningBeep();
        effects.message(catalogueMessage(u"ErrFile"));
    }
}

ProgramProfile startProgramProfile(const QString& programDir, const StartupReports& reports,
                                   EvaluationEffects& effects, const SettingsOverrides& overrides)
{
    ProgramProfile profile = readProgramProfile(programDir, overrides);
    reportProgramProfile(profile, reports, effects);
    return profile;
}

}  // namespace pindor

/*
 * Returns true, which holds the start back, only when the last argument is "/once" in any letter
 * case and the settings at `iniPath` already record today. An argument after "/once" that is not
 * "/once" resets the result.
 */
#include "checkonce.h"

#include "settings/settingswriter.h"

namespace pindor {

bool CheckOnce(const QStringList& arguments, const QString& iniPath, DayNumber today)
{
    bool result = false;
    for (const QString& argument : arguments) {
        if (argument.toLower() != u"/once") {
            result = false;
            continue;
        }
        // A missing record reads as yesterday, so the first "/once" start of a day writes today
        // and opens the window.
        const DayNumber lastStart = readToday(iniPath).value_or(today - 1);
        if (lastStart == today) {
            result = true;
        } else if (writeToday(iniPath, today)) {
            result = false;
        } else {
            return false;  // never recorded: every "/once" start opens the window
        }
    }
    return result;
}

}  // namespace pindor

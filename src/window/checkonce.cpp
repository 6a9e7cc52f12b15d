/*
 * Walks the parameters in order and lets each "/once" consult and update the once-per-day record
 * through passOnceGate, so the last parameter's outcome decides whether the program stops.
 */
#include "window/checkonce.h"

#include "settings/settingswriter.h"

namespace pindor {

bool CheckOnce(const QStringList& arguments, const QString& iniPath, DayNumber today)
{
    bool result = false;
    for (const QString& argument : arguments) {
        // Any parameter other than "/once" resets the result, so a later plain parameter overrides
        // an earlier refusal.
        if (argument.toLower() != u"/once") {
            result = false;
            continue;
        }
        switch (passOnceGate(iniPath, today)) {
            case OnceGate::StartedToday:
                result = true;
                break;
            case OnceGate::FirstStartToday:
                result = false;
                break;
            case OnceGate::NotRecorded:
                return false;  // never recorded: every "/once" start opens the window
        }
    }
    return result;
}

}  // namespace pindor

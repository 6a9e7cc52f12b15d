#pragma once

#include "calendar/datetime.h"
#include "settings/settings.h"
#include "settings/settingstable.h"

#include <QString>
#include <QStringView>
#include <array>
#include <optional>
#include <vector>

namespace pindor {

// What the configuration tab's fields hold, one text per key, as the key's value would be
// written: a number field's text, "1" or "0" for the key a box stands for (an inverted box is
// already turned round), a list's stored number, a colour in decimal, a coordinate as the field
// shows it ("8,5000"), a text as it is.
class SettingsForm {
  public:
    QString& operator[](SettingKey key) { return fields_[std::size_t(key)]; }
    const QString& operator[](SettingKey key) const { return fields_[std::size_t(key)]; }
    bool operator==(const SettingsForm&) const = default;

  private:
    std::array<QString, SettingKeyCount> fields_;
};

// The fields as the settings fill them. Opening the tab then puts the window's current geometry
// into WW..WT and the track bar's maximum into Lookup (these show the running program, not the
// file); ConfigHidden and OnlyOne keep what their boxes show.
SettingsForm settingsForm(const Settings& settings);

// One key's fate in a save.
struct SettingsWrite {
    enum class Action { Write, Remove, Keep };
    QStringView section;
    QStringView key;  // spelled as written to the file
    Action action = Action::Keep;
    QString value;  // for Write
};

// The coordinates can be saved only strictly inside -180..180 and -90..90.
bool coordinatesSavable(const SettingsForm& form);

// Every key of a save, in the order it is written, each by its rule (defaults mostly removed).
std::vector<SettingsWrite> settingsWrites(const SettingsForm& form);

struct SaveResult {
    bool written = true;               // false: nothing was written
    bool coordinatesRejected = false;  // the caller shows ErrNoSun; the stored coordinates stay
};

// Writes the configuration tab to the file in one rewrite under the file's lock, keeping every
// other line. Never throws.
SaveResult saveSettings(const QString& iniPath, const SettingsForm& form);

// The closing mode: when the file's Winsize is on (the default), writes WW, WH, WL and WT.
// True when nothing had to be written or the write succeeded.
bool writeWindowGeometry(const QString& iniPath, int width, int height, int left, int top);

// The once-per-day key Today in section Start, as dd.mm.yyyy. Empty when it is missing or no date.
std::optional<DayNumber> readToday(const QString& iniPath);

enum class OnceGate {
    StartedToday,     // Today already holds `today`
    FirstStartToday,  // Today held another day, or nothing, and now holds `today`
    NotRecorded,      // the file could not be read or written
};
// The once-per-day check of one "/once": reads Today and, on another day, writes `today`, both
// under the file's lock, so that two starts at the same moment never both count as the first.
OnceGate passOnceGate(const QString& iniPath, DayNumber today);

}  // namespace pindor

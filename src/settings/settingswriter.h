#pragma once

#include "calendar/datetime.h"
#include "settings/settings.h"
#include "settings/settingstable.h"

#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringView>
#include <array>
#include <optional>
#include <vector>

namespace pindor {

// What the configuration tab's fields hold, one text per key, as the key's value would be
// written: a number field's text as typed (a save writes it normalised, see settingsWrites), "1" or
// "0" for the key a box stands for (an inverted box is already turned round), a list's stored
// number, a colour in decimal, a coordinate as the field shows it ("8,5000"), a text as it is.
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
    SettingKey setting = SettingKey::ConfigHidden;
    QStringView section;
    QStringView key;  // spelled as written to the file
    Action action = Action::Keep;
    QString value;         // for Write
    bool refused = false;  // kept because the field holds no value of its key
};

// The coordinates can be saved only when both fields hold numbers strictly inside -180..180 and
// -90..90.
bool coordinatesSavable(const SettingsForm& form);

// Every key of a save, in the order it is written, each by its rule (defaults mostly removed).
// A number or decimal is written as normalFieldText() gives it; a field that holds no value of
// its key (not a number, out of range, not complete) keeps what the file has and is refused.
std::vector<SettingsWrite> settingsWrites(const SettingsForm& form);

struct SaveResult {
    bool written = true;               // false: nothing was written
    QString failure;                   // why not, in German, when nothing was written
    bool coordinatesRejected = false;  // the caller shows ErrNoSun; the stored coordinates stay
    // Fields the save reached that hold no value of their key: the caller names them (ErrFeld);
    // the stored values stay.
    std::vector<SettingKey> refused;
};

// Writes the configuration tab to the file in one rewrite under the file's lock, keeping every
// other line. Never throws.
SaveResult saveSettings(const QString& iniPath, const SettingsForm& form);

// The closing mode: when the file's Winsize is on (the default), writes WW and WH, and WL and
// WT where the window's position is known (not under Wayland: the stored one stays).
// True when nothing had to be written or the write succeeded.
bool writeWindowGeometry(const QString& iniPath, const QSize& size,
                         const std::optional<QPoint>& position);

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

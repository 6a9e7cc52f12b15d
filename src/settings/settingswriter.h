#pragma once

#include "settings/settings.h"
#include "calendar/datetime.h"

#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>
#include <vector>

namespace pindor {

// What the configuration tab's fields hold when the user saves, named after the fields.
// Texts are the fields' texts; positions are the combos' selected positions (-1: none).
struct SettingsForm {
    bool kfHideConfig = false;
    QString kfPreview;
    QString kfFontSize;
    QString kfResetTime;
    QString kfLookup;
    std::uint32_t kfFarbeEinmal = DefaultColorOnce;
    std::uint32_t kfFarbeRepeat = DefaultColorRepeat;
    std::uint32_t kfFarbeSession = DefaultColorSession;
    std::uint32_t kfFarbeExternal = DefaultColorExternal;
    std::uint32_t kfFarbeFeier = DefaultColorFeasts;
    bool kfFullscreen = false;
    QString kfWW, kfWH, kfWL, kfWT;
    bool kfWinsize = true;
    bool kfNoClose = false;
    int kfDType = 0;                       // 0 "Letzten merken", k >= 1 entry-form kind k - 1
    bool kfDAllow = true;                  // shows the opposite of AllowEdit
    bool kfEinzelneTermineingabe = false;  // "In der Termineingabe bleiben"
    QString kfDFile;
    bool kfFeiertage = true;
    bool kfFeierD = true;
    bool kfFeierUS = false;
    QString kfLongitude, kfLatitude;  // "8,5000"
    int kfSummerStartMonth = 2;       // 0 "Januar" ... 11 "Dezember"
    int kfSummerStartDay = 4;         // 0 "ersterSonntag" ... 4 "letzter Sonntag"
    int kfSummerEndMonth = 9;
    int kfSummerEndDay = 4;
    QString kfSummerOffset;
};

// The fields as opening the tab fills them from the file. The caller then puts the window's
// current geometry into kfWW..kfWT and the track bar's maximum into kfLookup (these show the
// running program, not the file); kfHideConfig and kfEinzelneTermineingabe keep their state.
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
    bool written = true;               // false: a write failed; the keys after it were not written
    bool coordinatesRejected = false;  // the caller shows ErrNoSun; the stored coordinates stay
};

// Writes the configuration tab to the file, each key at once, keeping every other line.
// Never throws.
SaveResult saveSettings(const QString& iniPath, const SettingsForm& form);

// The closing mode: when the file's Winsize is on (the default), writes WW, WH, WL and WT.
// True when nothing had to be written or the write succeeded.
bool writeWindowGeometry(const QString& iniPath, int width, int height, int left, int top);

// The once-per-day key Today in section Start, as dd.mm.yyyy. Empty when it is missing or no date.
std::optional<DayNumber> readToday(const QString& iniPath);
// False when the file cannot be written.
bool writeToday(const QString& iniPath, DayNumber today);

}  // namespace pindor

#include "settingswriter.h"

#include "settings/inifile.h"
#include "calendar/dateformat.h"

namespace pindor {

namespace {

using Action = SettingsWrite::Action;

struct Rule {
    Action action = Action::Keep;
    QString value;
};

Rule write(const QString& value)
{
    return {Action::Write, value};
}
const Rule Remove{Action::Remove, {}};
const Rule Keep{Action::Keep, {}};

// The number a numeric field holds; a field that holds no number counts as 0.
int fieldValue(const QString& text)
{
    return text.trimmed().toInt();
}

Rule oneWhenChecked(bool checked)
{
    return checked ? write(QStringLiteral("1")) : Remove;
}

Rule removedWhenChecked(bool checked, const QString& uncheckedValue)
{
    return checked ? Remove : write(uncheckedValue);
}

Rule removedWhenText(const QString& text, QStringView defaultText)
{
    return text == defaultText ? Remove : write(text);
}

Rule colour(std::uint32_t value, std::uint32_t defaultValue)
{
    return value == defaultValue ? Remove : write(QString::number(value));
}

// A summer-time combo stores its entry's number (1-based); its default entry removes the key.
Rule comboEntry(int position, int defaultPosition, int entries)
{
    if (position == defaultPosition || position < 0 || position >= entries)
        return Remove;
    return write(QString::number(position + 1));
}

Rule coordinate(const SettingsForm& form, const QString& text)
{
    if (!coordinatesSavable(form))
        return Keep;
    const double longitude = parseDecimal(form.kfLongitude).value_or(0);
    const double latitude = parseDecimal(form.kfLatitude).value_or(0);
    return longitude != 0 && latitude != 0 ? write(text) : Remove;
}

constexpr int Months = 12;
constexpr int SundayEntries = 5;
constexpr int MarchPosition = 2;
constexpr int OctoberPosition = 9;
constexpr int LastSundayPosition = 4;
constexpr int DTypeEntries = 8;  // "Letzten merken" and the seven entry kinds

}  // namespace

SettingsForm settingsForm(const Settings& s)
{
    const auto number = [](int value) { return QString::number(value); };
    SettingsForm f;
    f.kfPreview = s.Preview == 0 ? QString() : number(std::min(s.Preview, MaxPreview));
    f.kfFontSize = number(s.Fontsize);
    f.kfResetTime = number(s.Resettime);
    f.kfLookup = number(s.Lookup);
    f.kfFarbeEinmal = s.ColorOnce;
    f.kfFarbeRepeat = s.ColorRepeat;
    f.kfFarbeSession = s.ColorSession;
    f.kfFarbeExternal = s.ColorExternal;
    f.kfFarbeFeier = s.ColorFeasts;
    f.kfFullscreen = s.Fullscreen;
    f.kfWW = number(s.WW.value_or(540));
    f.kfWH = number(s.WH.value_or(500));
    f.kfWL = number(s.WL.value_or(0));
    f.kfWT = number(s.WT.value_or(0));
    f.kfWinsize = s.Winsize;
    f.kfNoClose = s.NoClose;
    const int kindPosition = s.NewDefault + 1;
    f.kfDType = kindPosition >= 0 && kindPosition < DTypeEntries ? kindPosition : -1;
    f.kfDAllow = !s.AllowEdit;
    f.kfDFile = s.File;
    f.kfFeiertage = s.ShowFeasts;
    f.kfFeierD = s.FeastsD;
    f.kfFeierUS = s.FeastsUS;
    f.kfLongitude = formatCoordinate(s.Longitude);
    f.kfLatitude = formatCoordinate(s.Latitude);
    f.kfSummerStartMonth = s.StartMonth - 1;
    f.kfSummerStartDay = s.StartDay - 1;
    f.kfSummerEndMonth = s.EndMonth - 1;
    f.kfSummerEndDay = s.EndDay - 1;
    f.kfSummerOffset = number(s.Offset);
    return f;
}

bool coordinatesSavable(const SettingsForm& form)
{
    const double longitude = parseDecimal(form.kfLongitude).value_or(0);
    const double latitude = parseDecimal(form.kfLatitude).value_or(0);
    return longitude > -180 && longitude < 180 && latitude > -90 && latitude < 90;
}

std::vector<SettingsWrite> settingsWrites(const SettingsForm& f)
{
    const QStringView start = SectionStart;
    const QStringView sun = SectionSun;
    const auto row = [](QStringView section, QStringView key, const Rule& rule) {
        return SettingsWrite{section, key, rule.action, rule.value};
    };
    const int resetSeconds = fieldValue(f.kfResetTime);
    const int lookupMonths = fieldValue(f.kfLookup);

    return {
        row(start, u"ConfigHidden", f.kfHideConfig ? write(QStringLiteral("1")) : Keep),
        row(start, u"Preview", write(f.kfPreview)),
        row(start, u"Fontsize", removedWhenText(f.kfFontSize, u"10")),
        row(start, u"ResetTime", resetSeconds > 0 ? write(f.kfResetTime) : Remove),
        row(start, u"Lookup", lookupMonths >= 6 ? write(f.kfLookup) : Remove),
        row(start, u"ColorOnce", colour(f.kfFarbeEinmal, DefaultColorOnce)),
        row(start, u"ColorRepeat", colour(f.kfFarbeRepeat, DefaultColorRepeat)),
        row(start, u"ColorSession", colour(f.kfFarbeSession, DefaultColorSession)),
        row(start, u"ColorExternal", colour(f.kfFarbeExternal, DefaultColorExternal)),
        row(start, u"ColorFeasts", colour(f.kfFarbeFeier, DefaultColorFeasts)),
        row(start, u"Fullscreen", oneWhenChecked(f.kfFullscreen)),
        row(start, u"WW", write(f.kfWW)),
        row(start, u"WH", write(f.kfWH)),
        row(start, u"WL", write(f.kfWL)),
        row(start, u"WT", write(f.kfWT)),
        row(start, u"Winsize", removedWhenChecked(f.kfWinsize, QStringLiteral("0"))),
        row(start, u"NoClose", oneWhenChecked(f.kfNoClose)),
        row(start, u"NewDefault", f.kfDType >= 1 ? write(QString::number(f.kfDType - 1)) : Remove),
        row(start, u"AllowEdit", removedWhenChecked(f.kfDAllow, QStringLiteral("1"))),
        row(start, u"OnlyOne", removedWhenChecked(f.kfEinzelneTermineingabe, QStringLiteral("1"))),
        row(start, u"File", f.kfDFile.toUpper() == u"PINDOR.INI" ? Remove : write(f.kfDFile)),
        row(start, u"ShowFeasts", removedWhenChecked(f.kfFeiertage, QStringLiteral("0"))),
        row(start, u"FeastsD", removedWhenChecked(f.kfFeierD, QStringLiteral("0"))),
        row(start, u"FeastsUS", oneWhenChecked(f.kfFeierUS)),
        row(sun, u"Longitude", coordinate(f, f.kfLongitude)),
        row(sun, u"Latitude", coordinate(f, f.kfLatitude)),
        row(sun, u"StartMonth", comboEntry(f.kfSummerStartMonth, MarchPosition, Months)),
        row(sun, u"StartDay", comboEntry(f.kfSummerStartDay, LastSundayPosition, SundayEntries)),
        row(sun, u"EndMonth", comboEntry(f.kfSummerEndMonth, OctoberPosition, Months)),
        row(sun, u"EndDay", comboEntry(f.kfSummerEndDay, LastSundayPosition, SundayEntries)),
        row(sun, u"Offset", removedWhenText(f.kfSummerOffset, u"1")),
    };
}

SaveResult saveSettings(const QString& iniPath, const SettingsForm& form)
{
    SaveResult result;
    result.coordinatesRejected = !coordinatesSavable(form);
    for (const SettingsWrite& w : settingsWrites(form)) {
        if (w.action == Action::Keep)
            continue;
        const bool ok = editIniFile(iniPath, [&](IniFile& ini) {
            return w.action == Action::Write ? ini.setValue(w.section, w.key, w.value)
                                             : ini.remove(w.section, w.key);
        });
        if (!ok) {
            result.written = false;
            break;
        }
    }
    return result;
}

bool writeWindowGeometry(const QString& iniPath, int width, int height, int left, int top)
{
    if (!readSettings(iniPath).Winsize)
        return true;
    return editIniFile(iniPath, [&](IniFile& ini) {
        bool changed = ini.setValue(SectionStart, u"WW", QString::number(width));
        changed |= ini.setValue(SectionStart, u"WH", QString::number(height));
        changed |= ini.setValue(SectionStart, u"WL", QString::number(left));
        changed |= ini.setValue(SectionStart, u"WT", QString::number(top));
        return changed;
    });
}

std::optional<DayNumber> readToday(const QString& iniPath)
{
    IniFile ini;
    ini.load(iniPath);
    const auto text = ini.value(SectionStart, u"Today");
    return text ? parseShortDate(*text) : std::nullopt;
}

bool writeToday(const QString& iniPath, DayNumber today)
{
    return editIniFile(iniPath, [&](IniFile& ini) {
        return ini.setValue(SectionStart, u"Today", shortDate(today));
    });
}

}  // namespace pindor

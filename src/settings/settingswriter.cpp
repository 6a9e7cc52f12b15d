/*
 * Turns the configuration tab's texts into per-key actions on the ini file, and also writes the
 * window geometry and the once-per-day Today key. Each write goes through editIniFile with a
 * callback that edits a loaded IniFile and returns whether it changed anything. settingsWrites
 * walks settingsTable in its order, and ruleFor picks Write, Remove or Keep from each row's
 * WriteRule. saveSettings then applies the whole list in one call and gathers refusals only when
 * that write succeeded. The coordinates are judged as a pair by coordinatesSavable, which is why
 * isRefused leaves the Coordinate rule out.
 */
#include "settingswriter.h"

#include "astro/suntimes.h"
#include "calendar/dateformat.h"
#include "settings/inifile.h"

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

// As it would be written: rounded to four decimals.
double coordinateOf(const SettingsForm& form, SettingKey key)
{
    // The value comes from the normalised text, as a save would write it. A field that does not
    // parse counts as 0.
    return parseDecimal(normalFieldText(settingRow(key), form[key])).value_or(0);
}

Rule coordinate(const SettingsForm& form, const QString& text)
{
    if (!coordinatesSavable(form))
        return Keep;
    // The Longitude and Latitude rows both reach this same decision, so the pair is written or
    // removed together. For example, longitude 8,5000 with latitude 0,0000 removes both keys.
    const bool bothSet = coordinateOf(form, SettingKey::Longitude) != 0 &&
                         coordinateOf(form, SettingKey::Latitude) != 0;
    return bothSet ? write(text) : Remove;
}

constexpr QStringView TodayKey = u"Today";

std::optional<DayNumber> todayIn(const IniFile& ini)
{
    const auto text = ini.value(SectionStart, TodayKey);
    // A missing key and a text that is no date both give nullopt, so neither can equal any day.
    return text ? parseShortDate(*text) : std::nullopt;
}

bool holdsValue(const SettingsForm& form, SettingKey key)
{
    return fieldState(settingRow(key), form[key]) == FieldState::Valid;
}

// The coordinates answer for themselves (coordinatesSavable).
bool isRefused(const SettingRow& row, const SettingsForm& form)
{
    // A bad coordinate is reported once through coordinatesRejected instead of naming each field.
    return row.rule != WriteRule::Coordinate && !holdsValue(form, row.key);
}

Rule ruleFor(const SettingRow& row, const SettingsForm& form)
{
    const QString text = normalFieldText(row, form[row.key]);
    // A field that holds no value of its key keeps what the file has.
    if (isRefused(row, form))
        return Keep;
    switch (row.rule) {
        case WriteRule::Always:
            return write(text);
        case WriteRule::RemovedWhenDefault: {
            // A default-constructed Settings is rendered through fieldText, so the default is
            // compared in exactly the form the field holds.
            const QString defaultText = fieldText(row, Settings{});
            return text.compare(defaultText, Qt::CaseInsensitive) == 0 ? Remove : write(text);
        }
        case WriteRule::RemovedBelow:
            // A field that holds no number counts as 0.
            return text.trimmed().toInt() >= row.writtenFrom ? write(text) : Remove;
        case WriteRule::OneWhenSet:
            // A cleared box leaves the file untouched, including a 1 written by an earlier save.
            return text == u"1" ? write(QStringLiteral("1")) : Keep;
        case WriteRule::Coordinate:
            return coordinate(form, text);
    }
    // Reached only for a WriteRule value outside the listed cases.
    return Keep;
}

}  // namespace

SettingsForm settingsForm(const Settings& settings)
{
    SettingsForm form;
    for (const SettingRow& row : settingsTable())
        form[row.key] = fieldText(row, settings);
    return form;
}

bool coordinatesSavable(const SettingsForm& form)
{
    return holdsValue(form, SettingKey::Longitude) && holdsValue(form, SettingKey::Latitude) &&
           coordinatesInRange(coordinateOf(form, SettingKey::Longitude),
                              coordinateOf(form, SettingKey::Latitude));
}

std::vector<SettingsWrite> settingsWrites(const SettingsForm& form)
{
    std::vector<SettingsWrite> writes;
    for (const SettingRow& row : settingsTable()) {
        const Rule rule = ruleFor(row, form);
        // Each entry carries the row's section and written spelling, so the apply step needs no
        // table lookup.
        writes.push_back(
            {row.key, row.section, row.writtenName, rule.action, rule.value, isRefused(row, form)});
    }
    return writes;
}

SaveResult saveSettings(const QString& iniPath, const SettingsForm& form)
{
    // One rewrite with every key, so a second process never sees half a save, and a key it
    // writes meanwhile (the gate's Today) is not written over with an older file.
    const std::vector<SettingsWrite> writes = settingsWrites(form);
    SaveResult result;
    result.written = editIniFile(
        iniPath,
        [&writes](IniFile& ini) {
            bool changed = false;
            for (const SettingsWrite& w : writes) {
                // Keep entries touch nothing. `changed` collects whether any setValue or remove
                // altered the loaded file, and the callback returns it.
                if (w.action == Action::Write)
                    changed |= ini.setValue(w.section, w.key, w.value);
                else if (w.action == Action::Remove)
                    changed |= ini.remove(w.section, w.key);
            }
            return changed;
        },
        &result.failure);
    // Refusals are reported with a save that was made; a failed one wrote nothing.
    if (!result.written)
        return result;
    // This is judged from the form alone: a Keep for the coordinates and a rejection are the same
    // event.
    result.coordinatesRejected = !coordinatesSavable(form);
    for (const SettingsWrite& w : writes) {
        if (w.refused)
            result.refused.push_back(w.setting);
    }
    return result;
}

bool writeWindowGeometry(const QString& iniPath, const QSize& size,
                         const std::optional<QPoint>& position)
{
    return editIniFile(iniPath, [&](IniFile& ini) {
        // Read under the same lock as the write: a save of "beim Schließen aktualisieren"
        // from another window counts.
        if (!readSettings(ini).Winsize)
            return false;
        const auto set = [&ini](SettingKey key, int value) {
            const SettingRow& row = settingRow(key);
            return ini.setValue(row.section, row.writtenName, QString::number(value));
        };
        bool changed = set(SettingKey::WW, size.width());
        changed |= set(SettingKey::WH, size.height());
        // Without a known position, WL and WT keep the values already stored.
        if (position) {
            changed |= set(SettingKey::WL, position->x());
            changed |= set(SettingKey::WT, position->y());
        }
        return changed;
    });
}

std::optional<DayNumber> readToday(const QString& iniPath)
{
    IniFile ini;
    // This read takes no part in the lock that passOnceGate's check and write share.
    ini.load(iniPath);
    return todayIn(ini);
}

OnceGate passOnceGate(const QString& iniPath, DayNumber today)
{
    bool startedToday = false;
    const bool ok = editIniFile(iniPath, [&](IniFile& ini) {
        // When Today is missing or unreadable, the comparison is false, so the start counts as the
        // first of the day.
        startedToday = todayIn(ini) == today;
        // An earlier start today returns false and writes nothing. Otherwise the result is whether
        // setValue changed the file.
        return !startedToday && ini.setValue(SectionStart, TodayKey, shortDate(today));
    });
    if (!ok)
        return OnceGate::NotRecorded;
    return startedToday ? OnceGate::StartedToday : OnceGate::FirstStartToday;
}

}  // namespace pindor

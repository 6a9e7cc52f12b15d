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
    return parseDecimal(normalFieldText(settingRow(key), form[key])).value_or(0);
}

Rule coordinate(const SettingsForm& form, const QString& text)
{
    if (!coordinatesSavable(form))
        return Keep;
    const bool bothSet = coordinateOf(form, SettingKey::Longitude) != 0 &&
                         coordinateOf(form, SettingKey::Latitude) != 0;
    return bothSet ? write(text) : Remove;
}

bool holdsValue(const SettingsForm& form, SettingKey key)
{
    return fieldState(settingRow(key), form[key]) == FieldState::Valid;
}

// The coordinates answer for themselves (coordinatesSavable).
bool isRefused(const SettingRow& row, const SettingsForm& form)
{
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
            const QString defaultText = fieldText(row, Settings{});
            return text.compare(defaultText, Qt::CaseInsensitive) == 0 ? Remove : write(text);
        }
        case WriteRule::RemovedBelow:
            // A field that holds no number counts as 0.
            return text.trimmed().toInt() >= row.writtenFrom ? write(text) : Remove;
        case WriteRule::OneWhenSet:
            return text == u"1" ? write(QStringLiteral("1")) : Keep;
        case WriteRule::Coordinate:
            return coordinate(form, text);
    }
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
        writes.push_back(
            {row.key, row.section, row.writtenName, rule.action, rule.value, isRefused(row, form)});
    }
    return writes;
}

SaveResult saveSettings(const QString& iniPath, const SettingsForm& form)
{
    SaveResult result;
    const bool coordinatesRejected = !coordinatesSavable(form);
    for (const SettingsWrite& w : settingsWrites(form)) {
        // Refusals are reported only when the save gets that far.
        if (w.setting == SettingKey::Longitude)
            result.coordinatesRejected = coordinatesRejected;
        if (w.refused)
            result.refused.push_back(w.setting);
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

bool writeWindowGeometry(const QString& iniPath, const QSize& size,
                         const std::optional<QPoint>& position)
{
    if (!readSettings(iniPath).Winsize)
        return true;
    return editIniFile(iniPath, [&](IniFile& ini) {
        const auto set = [&ini](SettingKey key, int value) {
            const SettingRow& row = settingRow(key);
            return ini.setValue(row.section, row.writtenName, QString::number(value));
        };
        bool changed = set(SettingKey::WW, size.width());
        changed |= set(SettingKey::WH, size.height());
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

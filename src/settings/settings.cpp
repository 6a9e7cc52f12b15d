/*
 * Reads PDRStart.ini into a Settings value by walking the settings table, one row per key, and
 * converts coordinates between the German decimal comma the user writes and doubles.
 */
#include "settings.h"

#include "settings/inifile.h"
#include "settings/settingstable.h"
#include "system/programdir.h"

#include <QLocale>
#include <cmath>

namespace pindor {

std::optional<double> parseDecimal(const QString& text)
{
    QString normalized = text.trimmed();
    // Turns the comma into the point the C locale expects, so " 8,6821 " reads as 8.6821; a text
    // with both separators, such as "1.234,5", becomes "1.234.5" and fails.
    normalized.replace(u',', u'.');
    bool ok = false;
    const double value = QLocale::c().toDouble(normalized, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString formatCoordinate(double value)
{
    QLocale german(QLocale::German, QLocale::Germany);
    german.setNumberOptions(QLocale::OmitGroupSeparator);
    // With four decimals and no grouping, 8.68214 shows as "8,6821".
    return german.toString(value, 'f', 4);
}

Settings readSettings(const QString& iniPath)
{
    IniFile ini;
    ini.load(iniPath);  // missing or unreadable: an empty store, so every key has its default
    return readSettings(ini);
}

Settings readSettings(const IniFile& ini)
{
    Settings settings;
    for (const SettingRow& row : settingsTable()) {
        // An absent key keeps the member's default, and readSetting also keeps it when the text
        // does not parse.
        if (const auto text = ini.value(row.section, row.name))
            readSetting(row, *text, settings);
    }
    return settings;
}

TSunrise sunriseFromSettings(const Settings& s)
{
    TSunrise sunrise;
    sunrise.Laengengrad = s.Longitude;
    sunrise.Breitengrad = s.Latitude;
    sunrise.Startmonat = std::uint16_t(s.StartMonth);
    sunrise.Starttag = std::uint16_t(s.StartDay);
    sunrise.Endemonat = std::uint16_t(s.EndMonth);
    sunrise.Endetag = std::uint16_t(s.EndDay);
    sunrise.Offset = std::uint16_t(s.Offset);
    return sunrise;
}

QString settingsPath(const QString& programDir)
{
    return withTrailingSlash(programDir) + QStringLiteral("PDRStart.ini");
}

}  // namespace pindor

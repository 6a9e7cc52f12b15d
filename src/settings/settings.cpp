#include "settings.h"

#include "settings/inifile.h"
#include "system/programdir.h"

#include <QLocale>
#include <cmath>
#include <limits>

namespace pindor {

namespace {

std::optional<int> parseInteger(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

// Reads typed values with the file's rules: a missing or unreadable value gives the default.
class SettingsReader {
  public:
    explicit SettingsReader(const IniFile& ini) : ini_(ini) {}

    std::optional<int> optionalInteger(QStringView section, QStringView key) const
    {
        const auto text = ini_.value(section, key);
        return text ? parseInteger(*text) : std::nullopt;
    }

    int integer(QStringView section, QStringView key, int fallback) const
    {
        return optionalInteger(section, key).value_or(fallback);
    }

    // The summer-time rule only makes sense inside its range; anything else reads as unreadable.
    int integerIn(QStringView section, QStringView key, int fallback, int lowest, int highest) const
    {
        const int value = integer(section, key, fallback);
        return value >= lowest && value <= highest ? value : fallback;
    }

    bool boolean(QStringView section, QStringView key, bool fallback) const
    {
        return integer(section, key, fallback ? 1 : 0) != 0;
    }

    double decimal(QStringView section, QStringView key, double fallback) const
    {
        const auto text = ini_.value(section, key);
        return text ? parseDecimal(*text).value_or(fallback) : fallback;
    }

    // A colour is a 32-bit integer; negative values (system colours of the old program) keep
    // their bits.
    std::uint32_t colour(QStringView key, std::uint32_t fallback) const
    {
        const auto text = ini_.value(SectionStart, key);
        if (!text)
            return fallback;
        bool ok = false;
        const qlonglong value = text->trimmed().toLongLong(&ok);
        if (!ok || value < std::numeric_limits<std::int32_t>::min() ||
            value > qlonglong(std::numeric_limits<std::uint32_t>::max())) {
            return fallback;
        }
        return std::uint32_t(value);
    }

    QString text(QStringView section, QStringView key, const QString& fallback) const
    {
        const auto text = ini_.value(section, key);
        return text && !text->isEmpty() ? *text : fallback;
    }

  private:
    const IniFile& ini_;
};

}  // namespace

std::optional<double> parseDecimal(const QString& text)
{
    QString normalized = text.trimmed();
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
    return german.toString(value, 'f', 4);
}

Settings readSettings(const QString& iniPath)
{
    IniFile ini;
    ini.load(iniPath);  // missing or unreadable: an empty store, so every key has its default
    const SettingsReader r(ini);
    const QStringView start = SectionStart;
    const QStringView sun = SectionSun;

    Settings s;
    s.ConfigHidden = r.boolean(start, u"ConfigHidden", s.ConfigHidden);
    s.Preview = std::min(r.integer(start, u"Preview", s.Preview), MaxPreview);
    s.Fontsize = r.integer(start, u"Fontsize", s.Fontsize);
    s.Resettime = r.integer(start, u"Resettime", s.Resettime);
    s.Lookup = r.integerIn(start, u"Lookup", s.Lookup, 0, MaxLookup);
    s.ColorOnce = r.colour(u"ColorOnce", s.ColorOnce);
    s.ColorRepeat = r.colour(u"ColorRepeat", s.ColorRepeat);
    s.ColorSession = r.colour(u"ColorSession", s.ColorSession);
    s.ColorExternal = r.colour(u"ColorExternal", s.ColorExternal);
    s.ColorFeasts = r.colour(u"ColorFeasts", s.ColorFeasts);
    s.Fullscreen = r.boolean(start, u"Fullscreen", s.Fullscreen);
    s.WW = r.optionalInteger(start, u"WW");
    s.WH = r.optionalInteger(start, u"WH");
    s.WL = r.optionalInteger(start, u"WL");
    s.WT = r.optionalInteger(start, u"WT");
    s.Winsize = r.boolean(start, u"Winsize", s.Winsize);
    s.NoClose = r.boolean(start, u"NoClose", s.NoClose);
    s.NewDefault = r.integer(start, u"NewDefault", s.NewDefault);
    s.AllowEdit = r.boolean(start, u"AllowEdit", s.AllowEdit);
    s.File = r.text(start, u"File", s.File);
    s.ShowFeasts = r.boolean(start, u"ShowFeasts", s.ShowFeasts);
    s.FeastsD = r.boolean(start, u"FeastsD", s.FeastsD);
    s.FeastsUS = r.boolean(start, u"FeastsUS", s.FeastsUS);

    s.Longitude = r.decimal(sun, u"Longitude", s.Longitude);
    s.Latitude = r.decimal(sun, u"Latitude", s.Latitude);
    s.StartMonth = r.integerIn(sun, u"StartMonth", s.StartMonth, 1, 12);
    s.StartDay = r.integerIn(sun, u"StartDay", s.StartDay, 1, 5);
    s.EndMonth = r.integerIn(sun, u"EndMonth", s.EndMonth, 1, 12);
    s.EndDay = r.integerIn(sun, u"EndDay", s.EndDay, 1, 5);
    s.Offset = r.integerIn(sun, u"Offset", s.Offset, 0, 12);
    return s;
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

#include "clioptions.h"

#include "settings/settings.h"
#include "calendar/dates.h"

#include <QDate>

namespace pindor {

namespace {

std::optional<DayNumber> parseIsoDate(const QString& text)
{
    const QDate date = QDate::fromString(text, Qt::ISODate);
    if (!date.isValid() || text.size() != 10)
        return std::nullopt;
    return dayNumberFromQDate(date);
}

std::optional<int> parseInt(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

std::optional<bool> parseFlag(const QString& text)
{
    if (text == u"0")
        return false;
    if (text == u"1")
        return true;
    return std::nullopt;
}

std::optional<CliFormat> parseFormat(const QString& text)
{
    static const std::pair<const char16_t*, CliFormat> formats[] = {
        {u"list", CliFormat::List}, {u"items", CliFormat::Items}, {u"tree", CliFormat::Tree},
        {u"vars", CliFormat::Vars}, {u"files", CliFormat::Files}, {u"sun", CliFormat::Sun}};
    for (const auto& [name, format] : formats) {
        if (text == QStringView(name))
            return format;
    }
    return std::nullopt;
}

// Stores the value of one option; false when the value does not read.
template <typename T, typename Parse>
bool store(std::optional<T>& target, const QString& value, Parse parse)
{
    target = parse(value);
    return target.has_value();
}

}  // namespace

QString cliUsage()
{
    return QStringLiteral(
        "usage: pindor-cli [--home DIR] [--file PATH] [--date YYYY-MM-DD] [--today YYYY-MM-DD] "
        "[--lookup N] [--preview N] [--feasts 0|1] [--feasts-de 0|1] [--feasts-us 0|1] "
        "[--lat X] [--lon Y] [list|items|tree|vars|files|sun]");
}

std::variant<CliOptions, QString> parseCliOptions(const QStringList& arguments)
{
    CliOptions options;
    bool formatSeen = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        if (!arg.startsWith(QStringLiteral("--"))) {
            const auto format = parseFormat(arg);
            if (!format || formatSeen)
                return QStringLiteral("unknown argument: ") + arg;
            options.format = *format;
            formatSeen = true;
            continue;
        }
        if (i + 1 >= arguments.size())
            return QStringLiteral("missing value for ") + arg;
        const QString value = arguments[++i];
        bool ok = true;
        if (arg == u"--home")
            options.home = value;
        else if (arg == u"--file")
            options.file = value;
        else if (arg == u"--date")
            ok = store(options.date, value, parseIsoDate);
        else if (arg == u"--today")
            ok = store(options.today, value, parseIsoDate);
        else if (arg == u"--lookup")
            ok = store(options.lookup, value, parseInt);
        else if (arg == u"--preview")
            ok = store(options.preview, value, parseInt);
        else if (arg == u"--feasts")
            ok = store(options.feasts, value, parseFlag);
        else if (arg == u"--feasts-de")
            ok = store(options.feastsDe, value, parseFlag);
        else if (arg == u"--feasts-us")
            ok = store(options.feastsUs, value, parseFlag);
        else if (arg == u"--lat")
            ok = store(options.latitude, value, parseDecimal);
        else if (arg == u"--lon")
            ok = store(options.longitude, value, parseDecimal);
        else
            return QStringLiteral("unknown option: ") + arg;
        if (!ok)
            return QStringLiteral("invalid value for ") + arg + QStringLiteral(": ") + value;
    }
    if (options.lookup && (*options.lookup < 0 || *options.lookup > MaxLookup))
        return QStringLiteral("--lookup must be 0 to %1").arg(MaxLookup);
    return options;
}

}  // namespace pindor

/*
 * Turns pindor-cli's arguments into CliOptions or a one-line usage error, and builds the usage
 * line and the help text from the same Options table. Each table row registers one
 * QCommandLineOption, checks and stores its last value through its store function, and names the
 * formats it fits. parseCliOptions works in a fixed order: the parser's own syntax check, then
 * --help and --version, which return at once, then the option values, then the single positional
 * format, then the checks across options that need the format to be known. The first error found
 * ends parsing and is the only one returned.
 */
#include "clioptions.h"

#include "clicommands.h"

#include "calendar/dates.h"
#include "print/printjob.h"
#include "settings/settings.h"

#include <QCommandLineParser>
#include <QDate>
#include <span>

namespace pindor {

namespace {

// Bounds for --lat and --lon, passed to storeIn as -max and max, so -90 and 90 themselves are
// accepted.
constexpr double MaxLatitude = 90;
constexpr double MaxLongitude = 180;

// Reads one option's value into the options; returns the error, empty when the value is good.
using StoreValue = QString (*)(CliOptions&, const QString& option, const QString& value);

// Options of the export go with `ics` only, its span also with `due`, --origin with `items`,
// --output with the two that write files, the pages' options with `pdf`.
enum class OptionUse { AnyFormat, IcsOnly, IcsOrDue, IcsOrPdf, ItemsOnly, PdfOnly };

// One row of the Options table: the name without dashes, the value name shown in the help, and the
// function that checks and stores the value; `use` defaults to AnyFormat, so most rows leave it
// out.
struct OptionEntry {
    const char* name;
    const char* valueName;  // nullptr for a switch without a value
    const char* description;
    StoreValue store;
    OptionUse use = OptionUse::AnyFormat;
};

QString invalidValue(const QString& option, const QString& value)
{
    return QStringLiteral("invalid value for %1: %2").arg(option, value);
}

template <typename T>
QString outOfRange(const QString& option, T min, T max)
{
    // The chained arg calls fill %1, %2 and %3 in turn, giving for example "--preview must be 0 to
    // 365".
    return QStringLiteral("%1 must be %2 to %3").arg(option).arg(min).arg(max);
}

// A moment of local time to the minute: "2026-12-14T09:45".
std::optional<QDateTime> parseLocalMinute(const QString& text)
{
    // The text must be exactly 16 characters, the length of "2026-12-14T09:45", so nothing passes
    // that fromString takes in a longer or shorter form; years before MinYear are refused too.
    const QDateTime moment = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd'T'HH:mm"));
    if (!moment.isValid() || text.size() != 16 || moment.date().year() < MinYear)
        return std::nullopt;
    return moment;
}

// --from and --to: days for `ics`, moments for `due`; which one is known once the format is.
QString storeSpanEnd(std::optional<DayNumber>& day, std::optional<QDateTime>& moment,
                     const QString& option, const QString& value)
{
    // The length decides the kind: a day such as "2026-12-14" has 10 characters, and anything
    // longer is read as a moment. Each option is stored once, so the target not written here is
    // still empty, and the test below fails exactly when this parse failed. Whether the kind suits
    // the format is checked later, in checkOptionsFitFormat.
    if (value.size() > 10)
        moment = parseLocalMinute(value);
    else
        day = parseIsoDay(value);
    return day || moment ? QString() : invalidValue(option, value);
}

// A moment in UTC to the second: "2026-12-12T08:00:00Z".
std::optional<QDateTime> parseUtcMoment(const QString& text)
{
    // Qt::ISODate also accepts offsets such as "+01:00"; the 'Z' test keeps only UTC text, and
    // toUTC gives the result a UTC time spec.
    const QDateTime moment = QDateTime::fromString(text, Qt::ISODate);
    if (!moment.isValid() || !text.endsWith(u'Z') || moment.date().year() < MinYear)
        return std::nullopt;
    return moment.toUTC();
}

std::optional<int> parseInt(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// Only "0" and "1" are flags; "true" or "yes" are invalid values.
std::optional<bool> parseFlag(const QString& text)
{
    if (text == u"0")
        return false;
    if (text == u"1")
        return true;
    return std::nullopt;
}

// Stores a value that `parse` reads and that lies in [min, max].
template <typename T, typename Parse>
QString storeIn(std::optional<T>& target, const QString& option, const QString& value, Parse parse,
                T min, T max)
{
    // Validity is checked before range, so "abc" for --lookup gives the invalid-value message and
    // "-1" gives the range message. On either error the target keeps its old value.
    const std::optional<T> parsed = parse(value);
    if (!parsed)
        return invalidValue(option, value);
    if (*parsed < min || *parsed > max)
        return outOfRange(option, min, max);
    target = parsed;
    return {};
}

template <typename T, typename Parse>
QString store(std::optional<T>& target, const QString& option, const QString& value, Parse parse)
{
    // Unlike storeIn, this overwrites the target even on failure, leaving it empty; the error
    // still ends parsing.
    target = parse(value);
    return target ? QString() : invalidValue(option, value);
}

// The row order is the order of the usage line and of the help text, and the order in which values
// are stored, so when several values are bad, the first failing row in this order is the one
// reported.
const OptionEntry Options[] = {
    {"home", "DIR", "program directory (default: PINDOR_HOME, else the program's own)",
     [](CliOptions& o, const QString&, const QString& v) {
         o.home = v;
         return QString();
     }},
    {"file", "PATH", "main appointment file (default: the setting File)",
     [](CliOptions& o, const QString&, const QString& v) {
         o.file = v;
         return QString();
     }},
    {"date", "YYYY-MM-DD", "the selected date (default: today)",
     [](CliOptions& o, const QString& n, const QString& v) {
         return store(o.date, n, v, parseIsoDay);
     }},
    {"today", "YYYY-MM-DD", "today's date (default: PINDOR_TODAY, else the system date)",
     [](CliOptions& o, const QString& n, const QString& v) {
         return store(o.today, n, v, parseIsoDay);
     }},
    {"lookup", "N", "months evaluated before and after today, 0 to 999999",
     [](CliOptions& o, const QString& n, const QString& v) {
         return storeIn(o.lookup, n, v, parseInt, 0, MaxLookup);
     }},
    {"preview", "N", "days shown in the preview tree, 0 to 365",
     [](CliOptions& o, const QString& n, const QString& v) {
         return storeIn(o.preview, n, v, parseInt, 0, MaxPreview);
     }},
    {"feasts", "0|1", "show holidays",
     [](CliOptions& o, const QString& n, const QString& v) {
         return store(o.feasts, n, v, parseFlag);
     }},
    {"feasts-de", "0|1", "German holidays",
     [](CliOptions& o, const QString& n, const QString& v) {
         return store(o.feastsDe, n, v, parseFlag);
     }},
    {"feasts-us", "0|1", "US holidays",
     [](CliOptions& o, const QString& n, const QString& v) {
         return store(o.feastsUs, n, v, parseFlag);
     }},
    {"lat", "X", "latitude in degrees, north positive, -90 to 90 (decimal point or comma)",
     [](CliOptions& o, const QString& n, const QString& v) {
         return storeIn(o.latitude, n, v, parseDecimal, -MaxLatitude, MaxLatitude);
     }},
    {"lon", "Y", "longitude in degrees, east positive, -180 to 180 (decimal point or comma)",
     [](CliOptions& o, const QString& n, const QString& v) {
         return storeIn(o.longitude, n, v, parseDecimal, -MaxLongitude, MaxLongitude);
     }},
    {"origin", nullptr, "items: the file and line of each item as a last column",
     [](CliOptions& o, const QString&, const QString&) {
         o.origin = true;
         return QString();
     },
     OptionUse::ItemsOnly},
    {"from", "YYYY-MM-DD", "ics: the first day exported (default: today); due: YYYY-MM-DDTHH:MM",
     [](CliOptions& o, const QString& n, const QString& v) {
         return storeSpanEnd(o.from, o.dueFrom, n, v);
     },
     OptionUse::IcsOrDue},
    {"to", "YYYY-MM-DD",
     "ics: the last day exported (default: Lookup months after --from); due: YYYY-MM-DDTHH:MM",
     [](CliOptions& o, const QString& n, const QString& v) {
         return storeSpanEnd(o.to, o.dueTo, n, v);
     },
     OptionUse::IcsOrDue},
    {"output", "FILE",
     "ics, pdf: the file to write, replaced in one step (ics: default stdout; pdf: needed)",
     [](CliOptions& o, const QString&, const QString& v) {
         o.output = v;
         return QString();
     },
     OptionUse::IcsOrPdf},
    {"folder", "DIR",
     "ics: a calendar folder to publish into, one file per event (instead of --output)",
     [](CliOptions& o, const QString&, const QString& v) {
         o.folder = v;
         return QString();
     },
     OptionUse::IcsOnly},
    {"alarms", "0|1", "ics --folder: each event with its reminders (default: the setting Alarms)",
     [](CliOptions& o, const QString& n, const QString& v) {
         return store(o.alarms, n, v, parseFlag);
     },
     OptionUse::IcsOnly},
    {"holidays", nullptr, "ics: the built-in holidays and summer-time changes too",
     [](CliOptions& o, const QString&, const QString&) {
         o.holidays = true;
         return QString();
     },
     OptionUse::IcsOnly},
    {"stamp", "YYYY-MM-DDTHH:MM:SSZ", "ics: the creation time of the events (default: now)",
     [](CliOptions& o, const QString& n, const QString& v) {
         return store(o.stamp, n, v, parseUtcMoment);
     },
     OptionUse::IcsOnly},
    {"months", "N", "pdf: month pages from the month of --date on, one page each, 1 to 120",
     [](CliOptions& o, const QString& n, const QString& v) {
         // months is a plain int with a default of 1, so the value goes through a local optional;
         // on an error, value_or keeps the old count.
         std::optional<int> months;
         const QString error = storeIn(months, n, v, parseInt, 1, MaxPrintedMonths);
         o.months = months.value_or(o.months);
         return error;
     },
     OptionUse::PdfOnly},
    {"list", nullptr, "pdf: the preview of --preview days from --date as a list",
     [](CliOptions& o, const QString&, const QString&) {
         o.list = true;
         return QString();
     },
     OptionUse::PdfOnly},
};

// --help and --version stay outside the table: they are tested before any value is stored and have
// no store function.
const QCommandLineOption HelpOption({QStringLiteral("h"), QStringLiteral("help")},
                                    QStringLiteral("show this text"));
const QCommandLineOption VersionOption(QStringLiteral("version"),
                                       QStringLiteral("show the version"));

QString dashed(const char* name)
{
    // Messages name each option as it is typed, for example "--lat".
    return QStringLiteral("--") + QLatin1StringView(name);
}

QString formatNames()
{
    // The command names in cliCommands order, joined by '|', for both the usage line and the help.
    QStringList names;
    for (const CliCommand& command : cliCommands())
        names << QLatin1StringView(command.name);
    return names.join(u'|');
}

std::optional<CliFormat> parseFormat(const QString& text)
{
    // Matches the name exactly and case-sensitively; the first matching command wins.
    for (const CliCommand& command : cliCommands()) {
        if (text == QLatin1StringView(command.name))
            return command.format;
    }
    return std::nullopt;
}

void addOptions(QCommandLineParser& parser)
{
    for (const OptionEntry& entry : Options) {
        // A null valueName gives an empty value name, which makes the QCommandLineOption a switch
        // that takes no value.
        parser.addOption(QCommandLineOption(QLatin1StringView(entry.name),
                                            QLatin1StringView(entry.description),
                                            QLatin1StringView(entry.valueName)));
    }
    parser.addOption(HelpOption);
    parser.addOption(VersionOption);
}

// The last value of each option given wins, as when the options are read one by one.
QString storeOptionValues(const QCommandLineParser& parser, CliOptions& options)
{
    for (const OptionEntry& entry : Options) {
        const QString name = QLatin1StringView(entry.name);
        if (!parser.isSet(name))
            continue;
        // The parser keeps every occurrence, so "--lookup 3 --lookup 5" stores 5. Switches get an
        // empty value, and the store function gets the dashed name for its messages.
        const QString value = entry.valueName ? parser.values(name).last() : QString();
        const QString error = entry.store(options, dashed(entry.name), value);
        if (!error.isEmpty())
            return error;
    }
    return {};
}

// The span of `due`: both ends, as moments.
QString checkDueSpan(const CliOptions& options)
{
    // A day-form --from or --to fills `from` or `to` instead of the moments, so either one set
    // means the span was given in the wrong form.
    if (options.from || options.to || !options.dueFrom || !options.dueTo)
        return QStringLiteral("due needs --from and --to as YYYY-MM-DDTHH:MM");
    // Equal moments pass: an empty span is not an error.
    if (*options.dueTo < *options.dueFrom)
        return QStringLiteral("--to must not be before --from");
    return {};
}

// A PDF is never written to a terminal, and its pages are months or the list.
QString checkPdfOptions(const QCommandLineParser& parser, const CliOptions& options)
{
    if (options.output.isEmpty())
        return QStringLiteral("pdf needs --output FILE");
    // Uses isSet rather than options.months, because months defaults to 1 and "--months 1 --list"
    // must be caught as well.
    if (options.list && parser.isSet(QStringLiteral("months")))
        return QStringLiteral("--months and --list exclude each other");
    return {};
}

bool optionFits(OptionUse use, CliFormat format)
{
    switch (use) {
        case OptionUse::AnyFormat:
            return true;
        case OptionUse::IcsOnly:
            return format == CliFormat::Ics;
        case OptionUse::IcsOrDue:
            return format == CliFormat::Ics || format == CliFormat::Due;
        case OptionUse::IcsOrPdf:
            return format == CliFormat::Ics || format == CliFormat::Pdf;
        case OptionUse::ItemsOnly:
            return format == CliFormat::Items;
        case OptionUse::PdfOnly:
            return format == CliFormat::Pdf;
    }
    // Reached only for a value outside the enum, since every enumerator returns inside the switch.
    return false;
}

QLatin1StringView formatsOf(OptionUse use)
{
    // The text is appended to the dashed name: "--holidays goes with ics only". AnyFormat yields
    // nothing, but it always fits, so its text is never used.
    switch (use) {
        case OptionUse::IcsOnly:
            return QLatin1StringView(" goes with ics only");
        case OptionUse::IcsOrDue:
            return QLatin1StringView(" goes with ics and due only");
        case OptionUse::IcsOrPdf:
            return QLatin1StringView(" goes with ics and pdf only");
        case OptionUse::ItemsOnly:
            return QLatin1StringView(" goes with items only");
        case OptionUse::PdfOnly:
            return QLatin1StringView(" goes with pdf only");
        case OptionUse::AnyFormat:
            break;
    }
    return {};
}

// The options of one format with another would be ignored without a word.
QString checkOptionsFitFormat(const QCommandLineParser& parser, const CliOptions& options)
{
    // The ics checks run before the fit loop, so `ics --from 2026-12-14T09:45` gets the message
    // about the day form rather than a generic one.
    if (options.format == CliFormat::Ics) {
        if (options.dueFrom || options.dueTo)
            return QStringLiteral("ics takes --from and --to as YYYY-MM-DD");
        if (options.from && options.to && *options.to < *options.from)
            return QStringLiteral("--to must not be before --from");
        // Tests whether --output was given rather than whether it is empty, so even an empty
        // --output value conflicts with --folder.
        if (!options.folder.isEmpty() && parser.isSet(QStringLiteral("output")))
            return QStringLiteral("--folder and --output do not go together");
        // alarms is set only by --alarms, so "--alarms 0" without --folder is refused too.
        if (options.folder.isEmpty() && options.alarms)
            return QStringLiteral("--alarms goes with --folder only");
    }
    // Rows are checked in table order, and the first option that does not fit the format is
    // reported.
    for (const OptionEntry& entry : Options) {
        if (parser.isSet(QLatin1StringView(entry.name)) && !optionFits(entry.use, options.format))
            return dashed(entry.name) + formatsOf(entry.use);
    }
    // The pdf and due checks come last and run only once every given option fits the format.
    if (options.format == CliFormat::Pdf)
        return checkPdfOptions(parser, options);
    return options.format == CliFormat::Due ? checkDueSpan(options) : QString();
}

QString storeFormat(const QStringList& positional, CliOptions& options)
{
    // With no positional argument, the default format List stays.
    if (positional.isEmpty())
        return {};
    const auto format = parseFormat(positional.first());
    if (!format)
        return QStringLiteral("unknown argument: ") + positional.first();
    // A known format followed by anything else reports the second argument; extra arguments beyond
    // that are not looked at.
    if (positional.size() > 1)
        return QStringLiteral("unknown argument: ") + positional[1];
    options.format = *format;
    return {};
}

// Two columns: the name, padded, then its description.
QString column(const QString& name, const QString& description)
{
    // arg with width -22 pads the name on the right to 22 characters; longer names are not cut and
    // push the description further right.
    return QStringLiteral("  %1  %2\n").arg(name, -22).arg(description);
}

QString column(const QString& name, const char* description)
{
    return column(name, QString::fromLatin1(description));
}

// The parser's own messages as ours: "unknown option 'x'", without the full stop.
QString asOneLineError(QString text)
{
    // Turns the parser's "Unknown option 'x'." into "unknown option 'x'".
    if (text.endsWith(u'.'))
        text.chop(1);
    if (!text.isEmpty())
        text[0] = text[0].toLower();
    return text;
}

// "--name VALUE", or "--name" for a switch.
QString optionSynopsis(const OptionEntry& entry)
{
    if (!entry.valueName)
        return dashed(entry.name);
    return dashed(entry.name) + u' ' + QLatin1StringView(entry.valueName);
}

}  // namespace

QString cliUsage()
{
    // Every table option in brackets, in table order, then the choice of formats.
    QStringList parts{QStringLiteral("usage: pindor-cli")};
    for (const OptionEntry& entry : Options)
        parts << u'[' + optionSynopsis(entry) + u']';
    parts << QStringLiteral("[%1]").arg(formatNames());
    return parts.join(u' ');
}

QString cliHelp()
{
    // Built from cliCommands and the Options table, so a new row or command shows up here without
    // edits.
    QString text = QStringLiteral(
                       "Usage: pindor-cli [options] [%1]\n\n"
                       "Evaluates Pindor's appointment files as the window does and "
                       "prints what the window would show.\n\nFormats:\n")
                       .arg(formatNames());
    for (const CliCommand& command : cliCommands())
        text += column(QLatin1StringView(command.name), command.description);
    text += QStringLiteral("\nOptions:\n");
    for (const OptionEntry& entry : Options)
        text += column(optionSynopsis(entry), entry.description);
    text += column(QStringLiteral("-h, --help"), HelpOption.description());
    text += column(QStringLiteral("--version"), VersionOption.description());
    text += QStringLiteral(
        "\nSettings come from PDRStart.ini in the program directory; the options override them "
        "for this run only and nothing is written.\n"
        "Messages that the window would show in a box go to stderr, one line each: "
        "\"Identifier: text\".\n\n"
        "Environment:\n");
    text += column(QStringLiteral("PINDOR_HOME"), "the program directory");
    text +=
        column(QStringLiteral("PINDOR_TODAY"), "YYYY-MM-DD: today's date instead of the system's");
    text += QStringLiteral(
        "\nExit status: 0 when the evaluation ran (missing files are messages), "
        "1 when ics or pdf cannot write its file or folder (the old files stay), 2 for a usage error.\n"
        "check ends with 1 when it lists lines not understood, with 0 when there are none.\n");
    return text;
}

std::variant<CliOptions, QString> parseCliOptions(const QStringList& arguments)
{
    // A new parser for each call, so nothing carries over between calls.
    QCommandLineParser parser;
    addOptions(parser);
    // The parser skips the first argument: the program's name.
    if (!parser.parse(QStringList{QStringLiteral("pindor-cli")} + arguments))
        return asOneLineError(parser.errorText());

    CliOptions options;
    // --help wins over --version and over any bad value or format, since those are not looked at
    // yet; only syntax errors from parse come before it.
    if (parser.isSet(HelpOption)) {
        options.request = CliRequest::Help;
        return options;
    }
    if (parser.isSet(VersionOption)) {
        options.request = CliRequest::Version;
        return options;
    }
    // The format must be stored before checkOptionsFitFormat, which needs it; each step runs only
    // while no error has been found.
    QString error = storeOptionValues(parser, options);
    if (error.isEmpty())
        error = storeFormat(parser.positionalArguments(), options);
    if (error.isEmpty())
        error = checkOptionsFitFormat(parser, options);
    if (!error.isEmpty())
        return error;
    return options;
}

}  // namespace pindor

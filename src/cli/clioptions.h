#pragma once

#include "calendar/datetime.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>
#include <variant>

namespace pindor {

// The commands of pindor-cli, each named after the format of what it prints (see cliCommands()).
enum class CliFormat { List, Items, Tree, Vars, Files, Sun, Ics, Check, Due, Pdf, Month };
constexpr int CliFormatCount = int(CliFormat::Month) + 1;

// What the command line asks for: a run, or only the usage text or the version.
enum class CliRequest { Run, Help, Version };

// The command line of pindor-cli; settings overrides are empty when not given.
struct CliOptions {
    CliRequest request = CliRequest::Run;
    CliFormat format = CliFormat::List;
    QString home;
    QString file;
    std::optional<DayNumber> date;
    std::optional<DayNumber> today;
    std::optional<int> lookup;
    std::optional<int> preview;
    std::optional<bool> feasts;
    std::optional<bool> feastsDe;
    std::optional<bool> feastsUs;
    std::optional<double> latitude;
    std::optional<double> longitude;
    // Only with `items`: the file and line each item comes from, as a last column.
    bool origin = false;
    // Only with `ics`:
    std::optional<DayNumber> from;
    std::optional<DayNumber> to;
    QString output;              // empty: stdout (with `pdf` it is needed)
    QString folder;              // a calendar folder to publish into instead; empty: none
    std::optional<bool> alarms;  // with --folder: the events' reminders (default: the setting)
    bool holidays = false;
    std::optional<QDateTime> stamp;  // DTSTAMP, UTC
    // Only with `pdf`: month pages from the month of --date on, or the preview as a list.
    int months = 1;
    bool list = false;
    // With `due`: --from and --to as moments of local time.
    std::optional<QDateTime> dueFrom;
    std::optional<QDateTime> dueTo;
};

// The parsed options, or a one-line usage error. Numbers outside what the settings hold are
// usage errors too.
std::variant<CliOptions, QString> parseCliOptions(const QStringList& arguments);

// The synopsis in one line, for usage errors.
QString cliUsage();

// The full usage text of --help.
QString cliHelp();

}  // namespace pindor

/*
 * Holds the commands of pindor-cli, each a function of a CliRun returning the exit status. Most
 * evaluate the main file into fresh AppointmentLists and print one part of the result to run.out,
 * while messages go through run.effects to stderr. The Commands table pairs each name, format,
 * help text and function, and a compile-time check keeps it in CliFormat order, so cliCommand can
 * index it by format. Exit status 0 means success, 1 a failure or, for `check`, findings, 2 an
 * export range whose end lies before its start.
 */
#include "clicommands.h"

#include "duecommand.h"
#include "itemsprinter.h"
#include "monthprinter.h"
#include "printednames.h"

#include "astro/suntimes.h"
#include "calendar/dates.h"
#include "icalendar/calendarexport.h"
#include "messages/messages.h"
#include "preview/previewmodel.h"
#include "print/pdffile.h"
#include "print/printjob.h"
#include "profile/exportcalendar.h"
#include "profile/programprofile.h"
#include "system/clock.h"

#include <array>

namespace pindor {

namespace {

QString isoDate(DayNumber day)
{
    return qdateFromDayNumber(day).toString(Qt::ISODate);
}

// Hours and minutes are padded to two digits: 7:05 gives "07:05".
QString clockTime(DateTime t)
{
    return QStringLiteral("%1:%2")
        .arg(t.hour(), 2, 10, QChar(u'0'))
        .arg(t.minute(), 2, 10, QChar(u'0'));
}

// The input is passed in, not taken from run, so that `check` and the printed commands can
// evaluate with an altered copy.
void evaluate(const CliRun& run, const EvaluationInput& input, AppointmentLists& lists)
{
    QString terminFile = run.profile.mainFile();
    evaluateMainFile(input, lists, terminFile, run.effects);
}

// Each node is indented by two spaces per level, so a node of depth 2 starts with four spaces;
// with styles, the caption and month come first, each node gets its style after a tab, and the
// status line is marked "#status ".
void printTree(const PreviewTree& tree, bool withStyles, QTextStream& out)
{
    if (withStyles)
        out << "#caption " << tree.CapCurrDate << "\n#month " << tree.Jahr << '\n';
    for (const PreviewNode& node : tree.nodes) {
        out << QString(2 * node.depth, u' ') << node.text;
        if (withStyles)
            out << '\t' << node.style;
        out << '\n';
    }
    out << (withStyles ? "#status " : "") << tree.status << '\n';
}

int printPreview(const CliRun& run, bool withStyles)
{
    AppointmentLists lists;
    evaluate(run, run.input, lists);
    // The preview is built around the selected date and today, with as many days as the Preview
    // setting gives.
    const PreviewInput preview{run.input.selectedDate, run.input.today,
                               run.profile.settings.Preview};
    printTree(buildPreview(lists.ResultList, preview), withStyles, run.out);
    return 0;
}

// `list`
int runList(const CliRun& run)
{
    return printPreview(run, false);
}

// `tree`
int runTree(const CliRun& run)
{
    return printPreview(run, true);
}

// `items`
int runItems(const CliRun& run)
{
    AppointmentLists lists;
    evaluate(run, run.input, lists);
    // Written as bytes straight to the stream's device, behind what is already there.
    run.out.flush();
    // Where the entries come from is printed only with --origin; otherwise no origins are passed.
    printItems(lists.ResultList, *run.out.device(), run.options.origin ? &lists.Origins : nullptr);
    return 0;
}

// `vars`
int runVars(const CliRun& run)
{
    AppointmentLists lists;
    evaluate(run, run.input, lists);
    // One line per date variable: name, tab, ISO date, space, HH:MM, tab, shown text.
    for (const TVariablenListe& v : lists.VariableList.list()) {
        run.out << printedName(v.VarName) << '\t' << isoDate(v.VarDatum.day()) << ' '
                << clockTime(v.VarDatum) << '\t' << v.VarShow << '\n';
    }
    return 0;
}

// `files`
int runFiles(const CliRun& run)
{
    AppointmentLists lists;
    evaluate(run, run.input, lists);
    for (const QString& file : lists.LoadedFiles)
        run.out << printedName(file) << '\n';
    return 0;
}

// `sun`: the sun and moon panel for the selected date; the day of the year alone when the panel
// is hidden or the sun cannot be computed there. The files are evaluated all the same, so that
// their messages are the same as with every other view.
int runSun(const CliRun& run)
{
    AppointmentLists lists;
    evaluate(run, run.input, lists);
    // This command expects the evaluation input to carry the sunrise settings; they are
    // dereferenced unchecked.
    const TSunrise& sunrise = *run.input.sunrise;
    const SunTimesResult sun = computeSunTimes(DateTime::fromDay(run.input.selectedDate), sunrise);
    run.out << sun.dayOfYear << '\t' << sun.daysLeft;
    // With the panel hidden, the line holds only the day of the year and the days left; when the
    // sun cannot be computed, ErrNoSun is reported and the line is the same.
    if (sunPanelState(sunrise) == SunPanelState::Shown) {
        if (sun.sunFailed)
            run.effects.message(catalogueMessage(u"ErrNoSun"));
        else
            run.out << '\t' << sun.sunrise << '\t' << sun.sunset << '\t' << sun.moonPicture << '\t'
                    << sun.moonHint;
    }
    run.out << '\n';
    return 0;
}

// `check`: one line per finding, "file:line: code: reason: the line". 1 when there are any.
int runCheck(const CliRun& run)
{
    // Only this command collects findings, so it evaluates a copy of the input with collection
    // switched on.
    EvaluationInput input = run.input;
    input.collectFindings = true;
    AppointmentLists lists;
    evaluate(run, input, lists);
    for (const LineFinding& finding : lists.Findings) {
        run.out << printedName(finding.file) << ':' << finding.lineNumber << ": "
                << findingCodeName(finding.code) << ": " << findingReason(finding.code) << ": "
                << finding.line << '\n';
    }
    return lists.Findings.empty() ? 0 : 1;
}

// Without --stamp the stamp is the current local time cut to the minute, then taken to UTC:
// 14:03:59 gives 14:03.
QDateTime stampOf(const CliOptions& options, const Clock& clock)
{
    if (options.stamp)
        return *options.stamp;
    const DateTime now = clock.now();
    return QDateTime(now.toQDate(), QTime(now.hour(), now.minute())).toUTC();
}

// `ics --folder`: the events published into a calendar folder, each with its reminders unless
// --alarms or the setting says otherwise.
int publishFolder(const CliRun& run, CalendarExport request)
{
    const Settings& settings = run.profile.settings;
    // --alarms, when given, decides; otherwise the folder setting does. When on, the reminder
    // settings go into this copy of the request, not the caller's.
    if (run.options.alarms.value_or(settings.iCalendar.folder.alarms))
        request.options.alarms = settings.reminders;
    const PublishedFolder published =
        publishCalendarFolder(request, run.options.folder, run.effects);
    if (!published.failed())
        return 0;
    run.effects.message(published.failure());
    return 1;
}

// `ics`: the days from --from (default today) to --to (default Lookup months later), written to
// stdout, into the file or into the calendar folder.
int runIcs(const CliRun& run)
{
    const CliOptions& options = run.options;
    // --to, when given, replaces the last day of the default span.
    ExportSpan span =
        defaultExportSpan(options.from.value_or(run.input.today), run.profile.settings.Lookup);
    if (options.to)
        span.last = *options.to;
    // The span is checked before anything is evaluated, and the status is 2, as for a command line
    // that does not parse.
    if (span.last < span.first) {
        run.err << "pindor-cli: --to must not be before the first day exported, "
                << isoDate(span.first) << '\n';
        return 2;
    }
    const CalendarExport request{run.input, run.profile.mainFile(), span,
                                 CalendarOptions{options.holidays, stampOf(options, run.clock),
                                                 localTimeZoneId(), std::nullopt}};
    // A calendar folder takes precedence over --output.
    if (!options.folder.isEmpty())
        return publishFolder(run, request);
    const ExportedCalendar calendar = exportCalendar(request, options.output, run.effects);
    // Without --output the calendar text goes to stdout as raw bytes, after the text already
    // queued in the stream.
    if (options.output.isEmpty()) {
        run.out.flush();
        run.out.device()->write(calendar.text);
        return 0;
    }
    if (!calendar.failed())
        return 0;
    run.effects.message(calendar.failure());
    return 1;
}

// `due`
int runDue(const CliRun& run)
{
    // --from and --to of `due` are dereferenced without a check, so this command runs only when
    // both are set.
    printDueReminders(run.profile.settings.reminders, run.input, run.profile.mainFile(),
                      *run.options.dueFrom, *run.options.dueTo, run.effects, run.out);
    return 0;
}

// The pages of `pdf` and `month`, from an evaluation that holds every day they show.
PrintJob printedPages(const CliRun& run, const PrintRequest& request)
{
    AppointmentLists lists;
    evaluate(run, inputForPrint(run.input, request), lists);
    return buildPrintJob(lists.ResultList, request, printColors(run.profile.settings));
}

PrintRequest requestOf(const CliRun& run)
{
    PrintRequest request;
    // --list prints the preview as a list; otherwise month pages, as many as --months asks for.
    request.kind = run.options.list ? PrintKind::List : PrintKind::Month;
    request.date = run.input.selectedDate;
    request.months = run.options.months;
    request.preview = run.profile.settings.Preview;
    request.today = run.input.today;
    return request;
}

// `pdf`: the month pages or the list, written into the file in one step.
int runPdf(const CliRun& run)
{
    // Without a painter nothing is evaluated; the run ends with status 1.
    if (!run.surroundings.pdf) {
        run.err << "pindor-cli: no PDF painter in this program\n";
        return 1;
    }
    const PrintJob job = printedPages(run, requestOf(run));
    // writePdfFile gives a failure only when the file could not be written; it is reported and the
    // status is 1.
    if (const auto failure = writePdfFile(run.options.output, run.surroundings.pdf->pdf(job))) {
        run.effects.message(*failure);
        return 1;
    }
    return 0;
}

// `month`: the month of the selected date as a calendar, then its days.
int runMonth(const CliRun& run)
{
    PrintRequest request = requestOf(run);
    // `month` always prints months, even with --list, and shows only the first month of the job.
    request.kind = PrintKind::Month;
    const PrintJob job = printedPages(run, request);
    printMonth(job.months.front(), run.surroundings.colour, run.out);
    return 0;
}

// The entries must follow CliFormat: cliCommand indexes this table by format, and --help lists it
// in this order.
constexpr std::array Commands{
    CliCommand{"list", CliFormat::List,
               "the preview tree as text, then the status line (the default)", runList},
    CliCommand{"items", CliFormat::Items,
               "the whole result list: date, time, entry number, marks, text", runItems},
    CliCommand{"tree", CliFormat::Tree, "the preview tree with its caption, month and style bits",
               runTree},
    CliCommand{"vars", CliFormat::Vars, "the date variables: name, date and time, shown text",
               runVars},
    CliCommand{"files", CliFormat::Files, "the files read by the evaluation", runFiles},
    CliCommand{"sun", CliFormat::Sun,
               "day of the year, days left, sunrise, sunset, moon picture and hint", runSun},
    CliCommand{"ics", CliFormat::Ics, "the appointments from --from to --to as an iCalendar file",
               runIcs},
    CliCommand{
        "check", CliFormat::Check,
        "the lines not understood: file:line: code: reason: the line (exit status 1 when any)",
        runCheck},
    CliCommand{"due", CliFormat::Due,
               "the reminders due from --from to --to (YYYY-MM-DDTHH:MM, local time, --to not "
               "included): YYYY-MM-DD HH:MM, kind (timed, allday, birthday, holiday, "
               "clockchange), text",
               runDue},
    CliCommand{"pdf", CliFormat::Pdf,
               "the month of --date (or --months N months, one page each, or with --list the "
               "preview as a list) as a PDF file, written to --output",
               runPdf},
    CliCommand{"month", CliFormat::Month,
               "the month of --date as a calendar of weeks (Mo-So, ISO weeks), then its days with "
               "holidays and entries",
               runMonth},
};

// cliCommand() finds a format's command by its place.
constexpr bool inFormatOrder()
{
    // Each entry's format must equal its index: the third entry must be CliFormat(2).
    for (std::size_t i = 0; i < Commands.size(); ++i) {
        if (Commands[i].format != CliFormat(i))
            return false;
    }
    // The count must match too, so each format has exactly one entry and indexing by any format
    // stays inside the table.
    return Commands.size() == std::size_t(CliFormatCount);
}
static_assert(inFormatOrder(), "one command per format, in the order of CliFormat");

}  // namespace

std::span<const CliCommand> cliCommands()
{
    return Commands;
}

const CliCommand& cliCommand(CliFormat format)
{
    // In range for every format, because of the compile-time check above.
    return Commands[std::size_t(format)];
}

}  // namespace pindor

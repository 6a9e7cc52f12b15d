#include "cliapp.h"

#include "duecommand.h"
#include "itemsprinter.h"

#include "appointments/evaluation.h"
#include "astro/suntimes.h"
#include "calendar/dateformat.h"
#include "calendar/dates.h"
#include "icalendar/calendarexport.h"
#include "icalendar/calendarfile.h"
#include "messages/messages.h"
#include "preview/previewmodel.h"
#include "profile/evaluationsetup.h"
#include "settings/settings.h"
#include "system/clock.h"
#include "system/programdir.h"

#include <QDir>

namespace pindor {

namespace {

// Messages go to stderr, one line each, as "Identifier: text".
class CliEffects : public EvaluationEffects {
  public:
    explicit CliEffects(QTextStream& err) : err_(err) {}
    void statusText(const CatalogueMessage& message) override { report(message); }
    void message(const CatalogueMessage& message) override { report(message); }
    void report(const CatalogueMessage& message)
    {
        err_ << message.id << ": " << flattenMessage(message.text) << '\n';
    }

  private:
    QTextStream& err_;
};

QString isoDate(DayNumber day)
{
    return qdateFromDayNumber(day).toString(Qt::ISODate);
}

QString clockTime(DateTime t)
{
    return QStringLiteral("%1:%2")
        .arg(t.hour(), 2, 10, QChar(u'0'))
        .arg(t.minute(), 2, 10, QChar(u'0'));
}

void applyOverrides(const CliOptions& options, Settings& settings)
{
    if (options.lookup)
        settings.Lookup = *options.lookup;
    if (options.preview)
        settings.Preview = std::min(*options.preview, MaxPreview);
    if (options.feasts)
        settings.ShowFeasts = *options.feasts;
    if (options.feastsDe)
        settings.FeastsD = *options.feastsDe;
    if (options.feastsUs)
        settings.FeastsUS = *options.feastsUs;
    if (options.latitude)
        settings.Latitude = *options.latitude;
    if (options.longitude)
        settings.Longitude = *options.longitude;
    if (!options.file.isEmpty())
        settings.File = options.file;
}

void printVariables(const AppointmentLists& lists, QTextStream& out)
{
    for (const TVariablenListe& v : lists.VariableList.list()) {
        out << v.VarName << '\t' << isoDate(v.VarDatum.day()) << ' ' << clockTime(v.VarDatum)
            << '\t' << v.VarShow << '\n';
    }
}

// `check`: one line per finding, "file:line: code: reason: the line". 1 when there are any.
int printFindings(const std::vector<LineFinding>& findings, QTextStream& out)
{
    for (const LineFinding& finding : findings) {
        out << finding.file << ':' << finding.lineNumber << ": " << findingCodeName(finding.code)
            << ": " << findingReason(finding.code) << ": " << finding.line << '\n';
    }
    return findings.empty() ? 0 : 1;
}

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

// The sun and moon panel for the selected date; the day of the year alone when the panel is
// hidden or the sun cannot be computed there.
void printSun(DayNumber date, const TSunrise& sunrise, CliEffects& effects, QTextStream& out)
{
    const SunTimesResult sun = computeSunTimes(DateTime::fromDay(date), sunrise);
    out << sun.dayOfYear << '\t' << sun.daysLeft;
    if (sunPanelState(sunrise) == SunPanelState::Shown) {
        if (sun.sunFailed)
            effects.report(catalogueMessage(u"ErrNoSun"));
        else
            out << '\t' << sun.sunrise << '\t' << sun.sunset << '\t' << sun.moonPicture << '\t'
                << sun.moonHint;
    }
    out << '\n';
}

// The days `ics` exports: from --from (default today) to --to (default Lookup months later).
ExportSpan exportSpan(const CliOptions& options, const Settings& settings, DayNumber today)
{
    ExportSpan span = defaultExportSpan(options.from.value_or(today), settings.Lookup);
    if (options.to)
        span.last = *options.to;
    return span;
}

QDateTime stampOf(const CliOptions& options, const Clock& clock)
{
    if (options.stamp)
        return *options.stamp;
    const DateTime now = clock.now();
    return QDateTime(now.toQDate(), QTime(now.hour(), now.minute())).toUTC();
}

// `ics`: evaluates what the span needs and writes the calendar to stdout or into the file.
int exportCalendar(const CliOptions& options, const Settings& settings, const Clock& clock,
                   const EvaluationInput& input, QString terminFile, CliEffects& effects,
                   QTextStream& out, QTextStream& err)
{
    const ExportSpan span = exportSpan(options, settings, input.today);
    if (span.last < span.first) {
        err << "pindor-cli: --to must not be before the first day exported, " << isoDate(span.first)
            << '\n';
        return 2;
    }
    AppointmentLists lists;
    evaluateMainFile(exportEvaluationInput(input, span), lists, terminFile, effects);
    const CalendarOptions calendar{options.holidays, stampOf(options, clock), localTimeZoneId()};
    const QByteArray text = calendarText(lists, span, calendar);
    if (options.output.isEmpty()) {
        out.flush();
        out.device()->write(text);
        return 0;
    }
    const CalendarFileResult written = writeCalendarFile(options.output, text);
    if (written.outcome != CalendarFileOutcome::Failed)
        return 0;
    effects.report(
        catalogueMessage(u"ErrIcsFile", {QDir::toNativeSeparators(options.output), written.error}));
    return 1;
}

}  // namespace

int runCli(const CliOptions& options, const Clock& clock, QTextStream& out, QTextStream& err)
{
    const QString programDir = options.home.isEmpty()
                                   ? defaultProgramDirectory()
                                   : withTrailingSlash(QDir(options.home).absolutePath());
    Settings settings = readSettings(settingsPath(programDir));
    applyOverrides(options, settings);

    CliEffects effects(err);
    const DayNumber today = options.today.value_or(clock.today());
    EvaluationInput input =
        evaluationInput(settings, programDir, today, options.date.value_or(today));
    input.collectFindings = options.format == CliFormat::Check;

    const SettingsCheck check = checkSettings(settings, programDir);
    if (check.coordinatesOutOfRange)
        effects.report(catalogueMessage(u"ErrNoSun"));
    if (!check.mainFile.exists)
        effects.report(catalogueMessage(u"ErrFile"));
    QString terminFile = check.mainFile.path;
    if (options.format == CliFormat::Ics)
        return exportCalendar(options, settings, clock, input, terminFile, effects, out, err);
    if (options.format == CliFormat::Due) {
        printDueReminders(settings.reminders, input, terminFile, *options.dueFrom, *options.dueTo,
                          effects, out);
        return 0;
    }
    AppointmentLists lists;
    evaluateMainFile(input, lists, terminFile, effects);

    switch (options.format) {
        case CliFormat::Items:
            // Written as bytes straight to the stream's device, behind what is already there.
            out.flush();
            printItems(lists.ResultList, *out.device(), options.origin ? &lists.Origins : nullptr);
            break;
        case CliFormat::Vars:
            printVariables(lists, out);
            break;
        case CliFormat::Files:
            for (const QString& file : lists.LoadedFiles)
                out << file << '\n';
            break;
        case CliFormat::List:
        case CliFormat::Tree: {
            const PreviewInput preview{input.selectedDate, input.today, settings.Preview};
            printTree(buildPreview(lists.ResultList, preview), options.format == CliFormat::Tree,
                      out);
            break;
        }
        case CliFormat::Sun:
            printSun(input.selectedDate, *input.sunrise, effects, out);
            break;
        case CliFormat::Check:
            return printFindings(lists.Findings, out);
        case CliFormat::Ics:
        case CliFormat::Due:
            break;
    }
    return 0;
}

}  // namespace pindor

#include "cliapp.h"

#include "app/messages.h"
#include "app/settings.h"
#include "appointments/evaluation.h"
#include "calendar/dateformat.h"
#include "calendar/dates.h"
#include "system/clock.h"
#include "system/programdir.h"

#include <QDir>
#include <QFileInfo>

namespace pindor {

namespace {

// Messages go to stderr, one line each, as "Identifier: text".
class CliEffects : public EvaluationEffects {
  public:
    explicit CliEffects(QTextStream& err) : err_(err) {}
    void statusText(const QString& id, const QString& text) override { report(id, text); }
    void message(MessageKind, const QString& id, const QString& text) override { report(id, text); }
    void report(const QString& id, const QString& text)
    {
        err_ << id << ": " << flattenMessage(text) << '\n';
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
        settings.Preview = std::min(*options.preview, 365);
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

TSunrise sunriseFromSettings(const Settings& s)
{
    TSunrise sunrise;
    sunrise.Laengengrad = s.Longitude;
    sunrise.Breitengrad = s.Latitude;
    sunrise.Startmonat = std::uint16_t(s.StartMonth);
    sunrise.Starttag = std::uint16_t(s.StartDay);
    sunrise.Endemonat = std::uint16_t(s.EndMonth);
    sunrise.Endetag = std::uint16_t(s.EndDay);
    sunrise.Offset = std::uint16_t(std::max(0, s.Offset));
    return sunrise;
}

// The main file as the window finds it: as written, else in the program's directory.
QString resolveMainFile(const QString& file, const QString& programDir, CliEffects& effects)
{
    if (QFileInfo::exists(file))
        return file;
    const QString inProgramDir = programDir + file;
    if (!QFileInfo::exists(inProgramDir))
        effects.report("ErrFile", loadMessage(u"ErrFile"));
    return inProgramDir;
}

void printItems(const AppointmentLists& lists, QTextStream& out)
{
    for (const TListenItem& item : lists.ResultList) {
        out << isoDate(item.Datum.day()) << '\t' << clockTime(item.Datum) << '\t' << item.ID << '\t'
            << QStringLiteral("0x") +
                   QString::number(item.MType.bits(), 16).rightJustified(2, u'0').toUpper()
            << '\t' << item.IDat << '\n';
    }
}

void printVariables(const AppointmentLists& lists, QTextStream& out)
{
    for (const TVariablenListe& v : lists.VariableList.list()) {
        out << v.VarName << '\t' << isoDate(v.VarDatum.day()) << ' ' << clockTime(v.VarDatum)
            << '\t' << v.VarShow << '\n';
    }
}

void printReadableList(const AppointmentLists& lists, DayNumber from, int preview, QTextStream& out)
{
    const DateTime start = DateTime::fromDay(from);
    const DateTime end = DateTime::fromDay(from + preview);
    for (const TListenItem& item : lists.ResultList) {
        if (item.Datum < start || item.Datum > end)
            continue;
        out << shortDate(item.Datum.day());
        if (item.Datum.hasTime())
            out << ' ' << clockTime(item.Datum);
        out << "  " << item.IDat << '\n';
    }
}

}  // namespace

QString flattenMessage(const QString& text)
{
    QString flat = text;
    flat.replace(QStringLiteral("\n\r"), QStringLiteral(" "));
    flat.replace(u'\n', u' ');
    flat.replace(u'\r', u' ');
    return flat;
}

int runCli(const CliOptions& options, const Clock& clock, QTextStream& out, QTextStream& err)
{
    const QString programDir = options.home.isEmpty()
                                   ? defaultProgramDirectory()
                                   : withTrailingSlash(QDir(options.home).absolutePath());
    Settings settings = readSettings(settingsPath(programDir));
    applyOverrides(options, settings);

    CliEffects effects(err);
    EvaluationInput input;
    input.today = options.today.value_or(clock.today());
    input.selectedDate = options.date.value_or(input.today);
    input.lookup = std::clamp(settings.Lookup, 0, 999999);
    input.holidays = {settings.ShowFeasts, settings.FeastsD, settings.FeastsUS};
    input.sunrise = sunriseFromSettings(settings);
    input.programDir = programDir;

    QString terminFile = resolveMainFile(settings.File, programDir, effects);
    AppointmentLists lists;
    evaluateMainFile(input, lists, terminFile, effects);

    switch (options.format) {
        case CliFormat::Items:
            printItems(lists, out);
            break;
        case CliFormat::Vars:
            printVariables(lists, out);
            break;
        case CliFormat::Files:
            for (const QString& file : lists.LoadedFiles)
                out << file << '\n';
            break;
        case CliFormat::List:
        case CliFormat::Tree:
        case CliFormat::Sun:
            printReadableList(lists, input.selectedDate, settings.Preview, out);
            break;
    }
    return 0;
}

}  // namespace pindor

// The command line of pindor-cli: options, formats, and the one-line error with exit code 2.
#include "calendar/dates.h"
#include "cli/clioptions.h"
#include "pindorversion.h"

#include <gtest/gtest.h>
#include <QProcess>

using namespace pindor;

namespace {

CliOptions parsed(const QStringList& args)
{
    const auto result = parseCliOptions(args);
    EXPECT_TRUE(std::holds_alternative<CliOptions>(result))
        << std::get<QString>(result).toStdString();
    return std::holds_alternative<CliOptions>(result) ? std::get<CliOptions>(result) : CliOptions{};
}

}  // namespace

TEST(CliOptions, ReadsEveryOption)
{
    const CliOptions o =
        parsed({"--home",   "/h",         "--file",      "a.ini", "--date",      "2012-05-07",
                "--today",  "2012-05-08", "--lookup",    "12",    "--preview",   "7",
                "--feasts", "0",          "--feasts-de", "1",     "--feasts-us", "1",
                "--lat",    "50,5",       "--lon",       "8.25",  "tree"});
    EXPECT_EQ(o.format, CliFormat::Tree);
    EXPECT_EQ(o.home, "/h");
    EXPECT_EQ(o.file, "a.ini");
    EXPECT_EQ(o.date, dayNumber(2012, 5, 7));
    EXPECT_EQ(o.today, dayNumber(2012, 5, 8));
    EXPECT_EQ(o.lookup, 12);
    EXPECT_EQ(o.preview, 7);
    EXPECT_EQ(o.feasts, false);
    EXPECT_EQ(o.feastsDe, true);
    EXPECT_EQ(o.feastsUs, true);
    EXPECT_DOUBLE_EQ(*o.latitude, 50.5);
    EXPECT_DOUBLE_EQ(*o.longitude, 8.25);
}

TEST(CliOptions, DueTakesItsSpanAsMomentsOfLocalTime)
{
    const CliOptions o = parsed({"--from", "2026-12-14T09:45", "--to", "2026-12-15T00:00", "due"});
    EXPECT_EQ(o.format, CliFormat::Due);
    EXPECT_EQ(o.dueFrom, QDateTime(QDate(2026, 12, 14), QTime(9, 45)));
    EXPECT_EQ(o.dueTo, QDateTime(QDate(2026, 12, 15), QTime(0, 0)));
    EXPECT_FALSE(o.from || o.to);
}

TEST(CliOptions, ReadsTheOptionsOfTheExport)
{
    const CliOptions o =
        parsed({"--from", "2026-12-01", "--to", "2026-12-31", "--output", "Pindor.ics",
                "--holidays", "--stamp", "2026-12-01T08:30:00Z", "ics"});
    EXPECT_EQ(o.format, CliFormat::Ics);
    EXPECT_EQ(o.from, dayNumber(2026, 12, 1));
    EXPECT_EQ(o.to, dayNumber(2026, 12, 31));
    EXPECT_EQ(o.output, "Pindor.ics");
    EXPECT_TRUE(o.holidays);
    EXPECT_EQ(o.stamp, QDateTime(QDate(2026, 12, 1), QTime(8, 30), Qt::UTC));
    const CliOptions defaults = parsed({"ics"});
    EXPECT_FALSE(defaults.from || defaults.to || defaults.stamp || defaults.holidays);
    EXPECT_TRUE(defaults.output.isEmpty());
    EXPECT_EQ(parsed({"--from", "2026-12-01", "--to", "2026-12-01", "ics"}).to,
              dayNumber(2026, 12, 1));
}

TEST(CliOptions, ReadsTheOptionsOfThePages)
{
    const CliOptions months = parsed({"--output", "Jahr.pdf", "--months", "120", "pdf"});
    EXPECT_EQ(months.format, CliFormat::Pdf);
    EXPECT_EQ(months.output, "Jahr.pdf");
    EXPECT_EQ(months.months, 120);
    EXPECT_FALSE(months.list);
    const CliOptions list = parsed({"--output", "Liste.pdf", "--list", "pdf"});
    EXPECT_TRUE(list.list);
    EXPECT_EQ(list.months, 1);
    EXPECT_EQ(parsed({"--date", "2026-05-01", "month"}).format, CliFormat::Month);
}

TEST(CliOptions, ListIsTheDefaultFormat)
{
    EXPECT_EQ(parsed({}).format, CliFormat::List);
    EXPECT_EQ(parsed({"sun"}).format, CliFormat::Sun);
    EXPECT_EQ(parsed({"check"}).format, CliFormat::Check);
}

TEST(CliOptions, OriginGoesWithItems)
{
    EXPECT_TRUE(parsed({"--origin", "items"}).origin);
    EXPECT_FALSE(parsed({"items"}).origin);
}

TEST(CliOptions, BadArgumentsGiveAnError)
{
    const QStringList cases[] = {
        {"--date", "2012-02-30"},
        {"--date", "07.05.2012"},
        {"--today"},
        {"--lookup", "viele"},
        {"--lookup", "-1"},
        {"--lookup", "1000000"},
        {"--preview", "366"},
        {"--preview", "-1"},
        {"--preview", "-2147483648"},
        {"--preview", "99999999999"},
        {"--lat", "90.5"},
        {"--lat", "-91"},
        {"--lon", "180,01"},
        {"--lon", "-181"},
        {"--lon", "inf"},
        {"--feasts", "ja"},
        {"--lat", "Norden"},
        {"--colour", "1"},
        {"calendar"},
        {"items", "tree"},
        {"--output", "Pindor.ics"},
        {"--holidays", "items"},
        {"--from", "2026-12-01", "tree"},
        {"--from", "2026-12-31", "--to", "2026-12-01", "ics"},
        {"--to", "31.12.2026", "ics"},
        {"--stamp", "2026-12-01T08:00:00", "ics"},
        {"--stamp", "2026-12-01", "ics"},
        {"--stamp", "gestern", "ics"},
        {"--holidays=1", "ics"},
        {"--origin"},
        {"--origin", "check"},
        {"--origin", "ics"},
        {"--origin=1", "items"},
        {"pdf"},
        {"--months", "12", "ics"},
        {"--list", "month"},
        {"--output", "a.pdf", "--months", "0", "pdf"},
        {"--output", "a.pdf", "--months", "121", "pdf"},
        {"--output", "a.pdf", "--months", "viele", "pdf"},
        {"--output", "a.pdf", "--months", "2", "--list", "pdf"},
    };
    for (const QStringList& args : cases) {
        EXPECT_TRUE(std::holds_alternative<QString>(parseCliOptions(args)))
            << args.join(' ').toStdString();
    }
}

TEST(CliOptions, RangesIncludeTheirEnds)
{
    const CliOptions low =
        parsed({"--preview", "0", "--lookup", "0", "--lat", "-90", "--lon", "-180"});
    EXPECT_EQ(low.preview, 0);
    EXPECT_EQ(low.lookup, 0);
    const CliOptions high =
        parsed({"--preview", "365", "--lookup", "999999", "--lat", "90", "--lon", "180"});
    EXPECT_EQ(high.preview, 365);
    EXPECT_EQ(high.lookup, 999999);
    EXPECT_DOUBLE_EQ(*high.latitude, 90);
    EXPECT_DOUBLE_EQ(*high.longitude, 180);
}

TEST(CliOptions, AGivenValueAndTheLastOfRepeatedOnesCount)
{
    const CliOptions o =
        parsed({"--preview=9", "items", "--date", "2012-05-07", "--date", "2012-05-08"});
    EXPECT_EQ(o.preview, 9);
    EXPECT_EQ(o.format, CliFormat::Items);
    EXPECT_EQ(o.date, dayNumber(2012, 5, 8));
}

TEST(CliOptions, HelpAndVersionAreRequestsOfTheirOwn)
{
    EXPECT_EQ(parsed({"--help"}).request, CliRequest::Help);
    EXPECT_EQ(parsed({"-h", "--date", "morgen"}).request, CliRequest::Help);
    EXPECT_EQ(parsed({"--version"}).request, CliRequest::Version);
    EXPECT_EQ(parsed({"items"}).request, CliRequest::Run);
}

TEST(CliOptions, TheHelpNamesEveryOptionAndFormat)
{
    const QString help = cliHelp();
    for (const char* name : {"--home DIR",
                             "--file PATH",
                             "--date YYYY-MM-DD",
                             "--today YYYY-MM-DD",
                             "--lookup N",
                             "--preview N",
                             "--feasts 0|1",
                             "--feasts-de 0|1",
                             "--feasts-us 0|1",
                             "--lat X",
                             "--lon Y",
                             "--from YYYY-MM-DD",
                             "--to YYYY-MM-DD",
                             "--output FILE",
                             "--holidays ",
                             "--stamp YYYY-MM-DDTHH:MM:SSZ",
                             "--help",
                             "--version",
                             "  list ",
                             "  items ",
                             "  tree ",
                             "  vars ",
                             "  files ",
                             "  sun ",
                             "  ics ",
                             "  due ",
                             "  pdf ",
                             "  month ",
                             "--months N",
                             "--list ",
                             "PINDOR_HOME",
                             "PINDOR_TODAY",
                             "YYYY-MM-DDTHH:MM"}) {
        EXPECT_TRUE(help.contains(QLatin1StringView(name))) << name;
    }
}

// The tool itself: what it prints, on which stream, and its exit code.
TEST(CliOptions, TheToolAnswersOnTheRightStreamWithItsExitCode)
{
    struct Case {
        QStringList args;
        int exitCode;
        QByteArray stdoutStart;
        QByteArray stderrStart;  // one line when given
    };
    const Case cases[] = {
        {{"--help"},
         0,
         "Usage: pindor-cli [options] [list|items|tree|vars|files|sun|ics|check|due|pdf|month]\n",
         {}},
        {{"--version"}, 0, "pindor-cli " PINDOR_VERSION "\n", {}},
        {{"--date", "morgen"}, 2, {}, "pindor-cli: invalid value for --date: morgen; usage: "},
        {{"--date", "2012-02-30"}, 2, {}, "pindor-cli: invalid value for --date: 2012-02-30"},
        {{"--colour", "1"}, 2, {}, "pindor-cli: unknown option 'colour'; usage: "},
        {{"--preview", "400"}, 2, {}, "pindor-cli: --preview must be 0 to 365; usage: "},
        {{"--today"}, 2, {}, "pindor-cli: missing value after '--today'; usage: "},
        {{"kalender"}, 2, {}, "pindor-cli: unknown argument: kalender; usage: "},
        {{"--output", "Pindor.ics"},
         2,
         {},
         "pindor-cli: --output goes with ics and pdf only; usage: "},
        {{"--origin", "tree"}, 2, {}, "pindor-cli: --origin goes with items only; usage: "},
        {{"pdf"}, 2, {}, "pindor-cli: pdf needs --output FILE; usage: "},
        {{"--to", "2026-11-30", "--from", "2026-12-01", "ics"},
         2,
         {},
         "pindor-cli: --to must not be before --from; usage: "},
        {{"--from", "2026-12-14T25:00", "--to", "2026-12-15T00:00", "due"},
         2,
         {},
         "pindor-cli: invalid value for --from: 2026-12-14T25:00; usage: "},
        {{"--from", "2026-12-14T10:00", "--to", "2026-12-15 00:00", "due"},
         2,
         {},
         "pindor-cli: invalid value for --to: 2026-12-15 00:00; usage: "},
        {{"--from", "2026-12-14T10:00:00", "--to", "2026-12-15T00:00", "due"},
         2,
         {},
         "pindor-cli: invalid value for --from: 2026-12-14T10:00:00; usage: "},
        {{"--from", "2026-12-14", "--to", "2026-12-15", "due"},
         2,
         {},
         "pindor-cli: due needs --from and --to as YYYY-MM-DDTHH:MM; usage: "},
        {{"--from", "2026-12-14T10:00", "due"},
         2,
         {},
         "pindor-cli: due needs --from and --to as YYYY-MM-DDTHH:MM; usage: "},
        {{"--from", "2026-12-14T10:00", "--to", "2026-12-14T09:59", "due"},
         2,
         {},
         "pindor-cli: --to must not be before --from; usage: "},
        {{"--from", "2026-12-14T10:00", "--to", "2026-12-15T00:00", "ics"},
         2,
         {},
         "pindor-cli: ics takes --from and --to as YYYY-MM-DD; usage: "},
        {{"--from", "2026-12-14T10:00", "list"},
         2,
         {},
         "pindor-cli: --from goes with ics and due only; usage: "},
        {{"--output", "x.ics", "--from", "2026-12-14T10:00", "--to", "2026-12-15T00:00", "due"},
         2,
         {},
         "pindor-cli: --output goes with ics and pdf only; usage: "},
    };
    for (const Case& c : cases) {
        const QString name = c.args.join(' ');
        QProcess cli;
        cli.start(QStringLiteral(PINDOR_CLI), c.args);
        ASSERT_TRUE(cli.waitForFinished(30000)) << name.toStdString();
        EXPECT_EQ(cli.exitCode(), c.exitCode) << name.toStdString();
        const QByteArray out = cli.readAllStandardOutput();
        const QByteArray err = cli.readAllStandardError();
        EXPECT_TRUE(out.startsWith(c.stdoutStart))
            << name.toStdString() << ": " << out.toStdString();
        EXPECT_EQ(out.isEmpty(), c.stdoutStart.isEmpty()) << name.toStdString();
        EXPECT_TRUE(err.startsWith(c.stderrStart))
            << name.toStdString() << ": " << err.toStdString();
        EXPECT_EQ(err.count('\n'), c.stderrStart.isEmpty() ? 0 : 1) << name.toStdString();
    }
}

// The command line of pindor-cli: options, formats, and the one-line error with exit code 2.
#include "calendar/dates.h"
#include "cli/clioptions.h"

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

TEST(CliOptions, ListIsTheDefaultFormat)
{
    EXPECT_EQ(parsed({}).format, CliFormat::List);
    EXPECT_EQ(parsed({"sun"}).format, CliFormat::Sun);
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
        {"--feasts", "ja"},
        {"--lat", "Norden"},
        {"--colour", "1"},
        {"calendar"},
        {"items", "tree"},
    };
    for (const QStringList& args : cases) {
        EXPECT_TRUE(std::holds_alternative<QString>(parseCliOptions(args)))
            << args.join(' ').toStdString();
    }
}

TEST(CliOptions, TheToolEndsWithCode2AndOneLine)
{
    QProcess cli;
    cli.start(QStringLiteral(PINDOR_CLI), {"--date", "morgen"});
    ASSERT_TRUE(cli.waitForFinished(30000));
    EXPECT_EQ(cli.exitCode(), 2);
    EXPECT_TRUE(cli.readAllStandardOutput().isEmpty());
    const QByteArray err = cli.readAllStandardError();
    EXPECT_EQ(err.count('\n'), 1);
    EXPECT_TRUE(err.startsWith("pindor-cli: invalid value for --date: morgen"));
}

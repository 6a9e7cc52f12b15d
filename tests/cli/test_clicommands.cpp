// pindor-cli's one table of commands: every format has exactly one command that runs it, the
// command line knows it by its name, and --help lists it.
#include "cli/clicommands.h"
#include "cli/clioptions.h"

#include <gtest/gtest.h>
#include <QRegularExpression>
#include <set>

using namespace pindor;

namespace {

// The lines under "Formats:" of --help: "  name  description".
QStringList helpFormatLines()
{
    const QString help = cliHelp();
    const qsizetype from = help.indexOf(QStringLiteral("Formats:\n"));
    const qsizetype to = help.indexOf(QStringLiteral("\n\nOptions:"));
    if (from < 0 || to < from)
        return {};
    return help.mid(from, to - from).split(u'\n').mid(1);
}

}  // namespace

TEST(CliCommands, EveryFormatHasExactlyOneCommandThatRunsIt)
{
    ASSERT_EQ(cliCommands().size(), std::size_t(CliFormatCount));
    std::set<std::string> names;
    for (int i = 0; i < CliFormatCount; ++i) {
        const auto format = CliFormat(i);
        int commands = 0;
        for (const CliCommand& command : cliCommands())
            commands += command.format == format ? 1 : 0;
        EXPECT_EQ(commands, 1) << "format " << i;

        const CliCommand& command = cliCommand(format);
        EXPECT_EQ(command.format, format) << command.name;
        EXPECT_NE(command.run, nullptr) << command.name;
        EXPECT_TRUE(names.insert(command.name).second) << "one name, one command: " << command.name;
        for (const CliCommand& other : cliCommands()) {
            if (&other != &command) {
                EXPECT_NE(other.run, command.run) << command.name << " and " << other.name;
            }
        }
    }
}

TEST(CliCommands, TheCommandLineKnowsEachByItsNameAndTheHelpListsThemInOrder)
{
    const QStringList lines = helpFormatLines();
    ASSERT_EQ(lines.size(), qsizetype(cliCommands().size())) << cliHelp().toStdString();
    const QRegularExpression line(QStringLiteral("^  (\\S+) +(.+)$"));
    for (std::size_t i = 0; i < cliCommands().size(); ++i) {
        const CliCommand& command = cliCommands()[i];
        const QRegularExpressionMatch listed = line.match(lines[qsizetype(i)]);
        ASSERT_TRUE(listed.hasMatch()) << lines[qsizetype(i)].toStdString();
        EXPECT_EQ(listed.captured(1), QLatin1StringView(command.name));
        EXPECT_EQ(listed.captured(2), QLatin1StringView(command.description));
        EXPECT_TRUE(cliUsage().contains(QLatin1StringView(command.name))) << command.name;

        // `due` cannot run without its span, nor `pdf` without its file.
        QStringList args{QLatin1StringView(command.name)};
        if (command.format == CliFormat::Due)
            args << "--from"
                 << "2026-12-01T00:00"
                 << "--to"
                 << "2026-12-02T00:00";
        if (command.format == CliFormat::Pdf)
            args << "--output"
                 << "Monat.pdf";
        const auto parsed = parseCliOptions(args);
        ASSERT_TRUE(std::holds_alternative<CliOptions>(parsed))
            << command.name << ": " << std::get<QString>(parsed).toStdString();
        EXPECT_EQ(std::get<CliOptions>(parsed).format, command.format) << command.name;
    }
}

// Names with control characters in pindor-cli's output: escaped, so that a file or variable name
// adds no column to a tab-separated line and starts no line of its own.
#include "cli/printednames.h"
#include "support/files.h"

#include <gtest/gtest.h>
#include <QProcess>
#include <QTemporaryDir>

using namespace pindor;
using namespace pindor::testing_support;

TEST(PrintedNames, ControlCharactersAreEscaped)
{
    struct Case {
        QString name;
        QString printed;
    };
    const Case cases[] = {
        {"Pindor.ini", "Pindor.ini"},
        {QString::fromUtf8("Geburtstage März.ini"), QString::fromUtf8("Geburtstage März.ini")},
        {"Tab\tName.ini", "Tab\\tName.ini"},
        {"Zwei\nZeilen.ini", "Zwei\\nZeilen.ini"},
        {"Wagen\rRücklauf", QString::fromUtf8("Wagen\\rRücklauf")},
        {"V\x0bTab.ini", "V\\x0bTab.ini"},
        {QStringLiteral("Esc\x1b[31m.ini"), "Esc\\x1b[31m.ini"},
        {QStringView(u"C1\u009b.ini").toString(), "C1\\x9b.ini"},
        {QStringView(u"Entf\u007f.ini").toString(), "Entf\\x7f.ini"},
        {"Rück\\strich.ini", QString::fromUtf8("Rück\\strich.ini")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(printedName(c.name), c.printed);
    }
}

namespace {

struct Output {
    int exitCode = -1;
    QList<QByteArray> lines;
};

Output runCli(const QString& home, const QStringList& args)
{
    QProcess cli;
    cli.start(QStringLiteral(PINDOR_CLI), QStringList{"--home", home, "--today", "2012-05-01",
                                                      "--date", "2012-05-01", "--feasts", "0"} +
                                              args);
    EXPECT_TRUE(cli.waitForFinished(30000));
    QByteArray out = cli.readAllStandardOutput();
    if (out.endsWith('\n'))
        out.chop(1);
    return {cli.exitCode(), out.split('\n')};
}

}  // namespace

// A file loaded whose name holds a tab and a vertical tab, and a variable whose name holds a tab:
// every format that prints a name keeps its columns and lines.
TEST(PrintedNames, EveryFormatKeepsItsColumnsAndLines)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    writeAll(home.filePath("Pindor.ini"), "LOAD=Tab\tund\x0bVT.ini\r\n");
    writeAll(home.filePath("Tab\tund\x0bVT.ini"),
             "10.05.2012! Termin\r\n31.02.2012! Kaputt\r\n12.05.2012=Mit\tTab\r\n");

    const Output items = runCli(home.path(), {"--origin", "items"});
    EXPECT_TRUE(items.lines.contains("2012-05-10\t00:00\t1\t0x04\tTermin\tTab\\tund\\x0bVT.ini:1"));
    for (const QByteArray& line : items.lines)
        EXPECT_EQ(line.count('\t'), 5) << line.toStdString();

    const Output check = runCli(home.path(), {"check"});
    EXPECT_EQ(check.exitCode, 1);
    EXPECT_EQ(check.lines,
              QList<QByteArray>{"Tab\\tund\\x0bVT.ini:2: no-such-date: Dieses Datum gibt es "
                                "nicht: 31.02.2012! Kaputt"});

    const Output files = runCli(home.path(), {"files"});
    EXPECT_EQ(files.lines, (QList<QByteArray>{"Pindor.ini", "Tab\\tund\\x0bVT.ini"}));

    const Output vars = runCli(home.path(), {"vars"});
    ASSERT_EQ(vars.lines.size(), 3);
    EXPECT_EQ(vars.lines[2], "MIT\\tTAB\t2012-05-12 00:00\t0");
}

// Desktop entry text: quoting of Exec arguments, string escapes, the file as a whole checked
// by desktop-file-validate and started by GLib's launcher, and what cannot be written faithfully.
#include "support/files.h"
#include "system/desktopentry.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <chrono>
#include <thread>

using namespace pindor;

namespace {

struct QuoteCase {
    const char* argument;
    const char* quoted;
};

class QuoteExecArgument : public ::testing::TestWithParam<QuoteCase> {};

TEST_P(QuoteExecArgument, QuotesOnlyWhatNeedsIt)
{
    EXPECT_EQ(quoteExecArgument(QString::fromUtf8(GetParam().argument)).toStdString(),
              GetParam().quoted);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QuoteExecArgument,
    ::testing::Values(QuoteCase{"/usr/bin/pindor", "/usr/bin/pindor"}, QuoteCase{"/once", "/once"},
                      QuoteCase{"/opt/Mein Pindor/pindor", "\"/opt/Mein Pindor/pindor\""},
                      QuoteCase{"/opt/a\"b/pindor", "\"/opt/a\\\"b/pindor\""},
                      QuoteCase{"/opt/$HOME/pindor", "\"/opt/\\$HOME/pindor\""},
                      QuoteCase{"/opt/a\\b/pindor", "\"/opt/a\\\\b/pindor\""},
                      QuoteCase{"/opt/`x`/pindor", "\"/opt/\\`x\\`/pindor\""},
                      QuoteCase{"/opt/100%/pindor", "/opt/100%%/pindor"},
                      QuoteCase{"/opt/a=b/pindor", "/opt/a=b/pindor"},
                      QuoteCase{"/opt/Gr\xc3\xbc\xc3\x9f"
                                "e/pindor",
                                "/opt/Gr\xc3\xbc\xc3\x9f"
                                "e/pindor"},
                      QuoteCase{"", "\"\""}));

TEST(EscapeStringValue, EscapesBackslashesBreaksAndALeadingBlank)
{
    // A backslash is doubled, and newline, tab and carriage return become \n, \t and \r.
    EXPECT_EQ(escapeStringValue(QStringLiteral("a\\b")), QStringLiteral("a\\\\b"));
    EXPECT_EQ(escapeStringValue(QStringLiteral("a\nb\tc\rd")), QStringLiteral("a\\nb\\tc\\rd"));
    // Only a blank at the start becomes \s; the blank later in the value stays as it is.
    EXPECT_EQ(escapeStringValue(QStringLiteral(" a b")), QStringLiteral("\\sa b"));
}

TEST(DesktopEntryText, ExecQuotesFirstThenEscapesTheString)
{
    // A literal backslash inside a quoted argument takes four backslashes in the file.
    const QByteArray text =
        desktopEntryText({QStringLiteral("/opt/a b\\c/pindor"), {"/once"}, {}, {}});
    // Traced: quoting turns a b\c into "/opt/a b\\c/pindor", and escaping the string then doubles
    // each of those two backslashes, giving four. The unquoted /once follows untouched.
    EXPECT_TRUE(text.contains("\nExec=\"/opt/a b\\\\\\\\c/pindor\" /once\n")) << text.constData();
    // With no working directory and no icon given, neither key is written.
    EXPECT_FALSE(text.contains("Path="));
    EXPECT_FALSE(text.contains("Icon="));
}

TEST(DesktopEntryText, NamesWorkingDirectoryAndIcon)
{
    const QByteArray text = desktopEntryText(
        {QStringLiteral("/opt/pindor/pindor"), {}, QStringLiteral("/opt/pindor"), "pindor"});
    // The group header comes first, with Type on the line right after it.
    EXPECT_TRUE(text.startsWith("[Desktop Entry]\nType=Application\n"));
    EXPECT_TRUE(text.contains("\nPath=/opt/pindor\n"));
    EXPECT_TRUE(text.contains("\nIcon=pindor\n"));
    EXPECT_TRUE(text.contains("\nName=Pindor\n"));
}

// desktop-file-validate exits with 0 and prints no error for a valid file.
void expectValid(const QString& path)
{
    QProcess validate;
    validate.start(QStringLiteral("desktop-file-validate"), {path});
    // An ASSERT inside this void helper ends only the helper, not the calling test.
    ASSERT_TRUE(validate.waitForFinished(10000))
        << "desktop-file-validate is missing (scripts/setup installs it)";
    // Only standard output is read, so an "error" printed to standard error is not seen here.
    const QByteArray output = validate.readAll();
    EXPECT_EQ(validate.exitCode(), 0) << output.constData();
    EXPECT_FALSE(output.contains("error")) << output.constData();
}

TEST(DesktopEntryText, PassesDesktopFileValidate)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Paths with a blank, with shell characters and a percent sign, and with non-ASCII letters and
    // parentheses.
    const QString executables[] = {
        QStringLiteral("/usr/bin/pindor"),
        QStringLiteral("/opt/Mein Pindor/pindor"),
        QStringLiteral("/opt/\"x\" $y `z` \\w 100%/pindor"),
        QStringLiteral("/home/j\u00fcrgen/Programme (alt)/pindor"),
    };
    int n = 0;
    for (const QString& executable : executables) {
        // Each executable is written twice, with no arguments and with one. n numbers the files so
        // that none overwrites another. The working directory is the executable's folder: for
        // example, "/opt/Mein Pindor/pindor" gives "/opt/Mein Pindor".
        for (const QStringList& arguments : {QStringList{}, QStringList{"/once"}}) {
            const QString path = dir.filePath(QStringLiteral("entry%1.desktop").arg(++n));
            testing_support::writeAll(
                path, desktopEntryText({executable, arguments, executable.section(u'/', 0, -2),
                                        QStringLiteral("/opt/pindor/pindor.png")}));
            expectValid(path);
        }
    }
}

TEST(DesktopEntryText, ProgramWithPercentStartsThroughEnv)
{
    // A percent sign in the program's path puts env in front of the program, with the sign doubled
    // as %%. A path without one starts the program directly.
    EXPECT_TRUE(desktopEntryText({QStringLiteral("/opt/100%/pindor"), {"/once"}, {}, {}})
                    .contains("\nExec=env /opt/100%%/pindor /once\n"));
    EXPECT_TRUE(desktopEntryText({QStringLiteral("/opt/pindor/pindor"), {"/once"}, {}, {}})
                    .contains("\nExec=/opt/pindor/pindor /once\n"));
}

// A program that notes its arguments beside itself when it is started.
QString noteTakingProgram(const QString& folder)
{
    EXPECT_TRUE(QDir().mkpath(folder));
    const QString program = folder + QStringLiteral("/pindor");
    // The script prints each argument on a line of its own into "gestartet", which lies beside the
    // script. dirname "$0" finds that folder whatever the folder is called.
    testing_support::writeAll(
        program, "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$(dirname \"$0\")/gestartet\"\n");
    // Adds the owner's execute bit and keeps the permissions the file already has.
    QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeOwner);
    return program;
}

QByteArray waitForNote(const QString& folder)
{
    const QString note = folder + QStringLiteral("/gestartet");
    // Polls up to 1000 times, 10 ms apart, so about 10 s in all. A note that is missing also has
    // size 0. Whatever the note holds when polling stops is returned, even if it is empty.
    for (int i = 0; i < 1000 && !QFileInfo(note).size(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return testing_support::readAll(note);
}

// GLib does not take "%%" out of the program's path and refuses an entry whose program it cannot
// find; every entry here must be valid and start the program in its folder with its argument.
TEST(DesktopEntryFile, GlibStartsTheProgramWhateverItsFolderIsCalled)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folders[] = {
        QStringLiteral("Pindor"),
        QStringLiteral("Mein Pindor"),
        QStringLiteral("100%"),
        QStringLiteral("100% sicher %u"),
        QStringLiteral("\"x\" $HOME `z` \\w"),
        QStringLiteral("a'b;c&d|e (alt) #1 ~x"),
        QStringLiteral("a=b"),
        QStringLiteral("Gr\u00fc\u00dfe"),
    };
    int n = 0;
    for (const QString& name : folders) {
        SCOPED_TRACE(name.toStdString());
        // Each folder sits under its own pN prefix, so every name is tried in a fresh folder
        // whatever characters it holds.
        const QString folder = dir.filePath(QStringLiteral("p%1/").arg(++n) + name);
        const QString program = noteTakingProgram(folder);
        const QString entry = dir.filePath(QStringLiteral("entry%1.desktop").arg(n));
        // The program gets "/once" as its argument and its own folder as the working directory.
        ASSERT_TRUE(writeDesktopEntry(entry, {program, {"/once"}, folder, {}}, true));
        expectValid(entry);

        QProcess launch;
        // gio launch starts the entry through GLib's launcher. Success means exit code 0 and a
        // note that holds exactly "/once\n".
        launch.start(QStringLiteral("gio"), {QStringLiteral("launch"), entry});
        ASSERT_TRUE(launch.waitForFinished(10000))
            << "gio is missing (scripts/setup installs libglib2.0-bin)";
        EXPECT_EQ(launch.exitCode(), 0) << launch.readAllStandardError().constData();
        EXPECT_EQ(waitForNote(folder), "/once\n");
    }
}

// What the entry cannot name faithfully is refused, and no file is written.
TEST(DesktopEntryFile, WhatCannotBeWrittenFaithfullyIsRefused)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A folder really called U+FFFD is no decoding fault.
    const QString replacementFolder = dir.filePath(QStringLiteral("\uFFFD"));
    // The script is really created, so this case's executable is a real path whose folder is named
    // U+FFFD.
    const QString realProgram = noteTakingProgram(replacementFolder);
    const struct {
        const char* name;
        QString executable;
        bool faithful;
    } cases[] = {
        {"plain", "/opt/pindor/pindor", true},
        {"percent", "/opt/100%/pindor", true},
        {"percent and equals: env would set a variable", "/opt/a=100%/pindor", false},
        {"line break", "/opt/a\nb/pindor", false},
        {"tab", "/opt/a\tb/pindor", false},
        {"escape character",
         QStringLiteral("/opt/a\x1b"
                        "b/pindor"),
         false},
        {"name that was no UTF-8", QStringLiteral("/opt/\uFFFD/pindor"), false},
        {"folder called U+FFFD", realProgram, true},
    };
    for (const auto& c : cases) {
        // The working directory is taken from the executable's own folder.
        const DesktopEntry entry{c.executable, {}, QFileInfo(c.executable).path(), {}};
        EXPECT_EQ(canBeWrittenFaithfully(entry), c.faithful) << c.name;
        const QString path = dir.filePath(QStringLiteral("entry.desktop"));
        // When the entry is refused, writing it must report failure and leave no file behind.
        EXPECT_EQ(writeDesktopEntry(path, entry, false), c.faithful) << c.name;
        EXPECT_EQ(QFile::exists(path), c.faithful) << c.name;
        // Every case writes to the same path, so the file is removed here. Otherwise the next
        // case's exists check could see an earlier case's file.
        QFile::remove(path);
    }
}

}  // namespace

// Desktop entry text: quoting of Exec arguments, string escapes, and the file as a whole checked
// by desktop-file-validate.
#include "support/files.h"
#include "system/desktopentry.h"

#include <gtest/gtest.h>
#include <QProcess>
#include <QTemporaryDir>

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
                      QuoteCase{"/opt/Gr\xc3\xbc\xc3\x9f"
                                "e/pindor",
                                "/opt/Gr\xc3\xbc\xc3\x9f"
                                "e/pindor"},
                      QuoteCase{"", "\"\""}));

TEST(EscapeStringValue, EscapesBackslashesBreaksAndALeadingBlank)
{
    EXPECT_EQ(escapeStringValue(QStringLiteral("a\\b")), QStringLiteral("a\\\\b"));
    EXPECT_EQ(escapeStringValue(QStringLiteral("a\nb\tc\rd")), QStringLiteral("a\\nb\\tc\\rd"));
    EXPECT_EQ(escapeStringValue(QStringLiteral(" a b")), QStringLiteral("\\sa b"));
}

TEST(DesktopEntryText, ExecQuotesFirstThenEscapesTheString)
{
    // A literal backslash inside a quoted argument takes four backslashes in the file.
    const QByteArray text =
        desktopEntryText({QStringLiteral("/opt/a b\\c/pindor"), {"/once"}, {}, {}});
    EXPECT_TRUE(text.contains("\nExec=\"/opt/a b\\\\\\\\c/pindor\" /once\n")) << text.constData();
    EXPECT_FALSE(text.contains("Path="));
    EXPECT_FALSE(text.contains("Icon="));
}

TEST(DesktopEntryText, NamesWorkingDirectoryAndIcon)
{
    const QByteArray text = desktopEntryText(
        {QStringLiteral("/opt/pindor/pindor"), {}, QStringLiteral("/opt/pindor"), "pindor"});
    EXPECT_TRUE(text.startsWith("[Desktop Entry]\nType=Application\n"));
    EXPECT_TRUE(text.contains("\nPath=/opt/pindor\n"));
    EXPECT_TRUE(text.contains("\nIcon=pindor\n"));
    EXPECT_TRUE(text.contains("\nName=Pindor\n"));
}

// desktop-file-validate exits with 0 and prints no error for a valid file.
TEST(DesktopEntryText, PassesDesktopFileValidate)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString executables[] = {
        QStringLiteral("/usr/bin/pindor"),
        QStringLiteral("/opt/Mein Pindor/pindor"),
        QStringLiteral("/opt/\"x\" $y `z` \\w 100%/pindor"),
        QStringLiteral("/home/j\u00fcrgen/Programme (alt)/pindor"),
    };
    int n = 0;
    for (const QString& executable : executables) {
        for (const QStringList& arguments : {QStringList{}, QStringList{"/once"}}) {
            const QString path = dir.filePath(QStringLiteral("entry%1.desktop").arg(++n));
            testing_support::writeAll(
                path, desktopEntryText({executable, arguments, executable.section(u'/', 0, -2),
                                        QStringLiteral("/opt/pindor/pindor.png")}));
            QProcess validate;
            validate.start(QStringLiteral("desktop-file-validate"), {path});
            ASSERT_TRUE(validate.waitForFinished(10000))
                << "desktop-file-validate is missing (scripts/setup installs it)";
            const QByteArray output = validate.readAll();
            EXPECT_EQ(validate.exitCode(), 0) << output.constData();
            EXPECT_FALSE(output.contains("error")) << output.constData();
        }
    }
}

}  // namespace

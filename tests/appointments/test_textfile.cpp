// Reading appointment files: UTF-8 with or without BOM, Windows-1252 from Windows, and the three
// kinds of line ends, as far as the entries read from them.
#include "appointments/appointmentline.h"
#include "appointments/textfile.h"
#include "calendar/dates.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <ostream>

// gtest calls this when a QString check fails, so the value shows as quoted UTF-8 text.
void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

using namespace pindor;

namespace {

QString dataFile(const char* name)
{
    // PINDOR_TEST_DATA is pasted as a literal in front of the folder name, so it must expand to a
    // string literal.
    return QStringLiteral(PINDOR_TEST_DATA "/encoding/") + QLatin1StringView(name);
}

TEST(ReadTextFile, MissingFileOrDirectoryGivesNothing)
{
    EXPECT_FALSE(readTextFile(dataFile("does-not-exist.ini")).has_value());
    // A path to a folder gives no value, just like a path that does not exist.
    EXPECT_FALSE(readTextFile(QStringLiteral(PINDOR_TEST_DATA "/encoding")).has_value());
}

TEST(ReadTextFile, EmptyFileIsEmptyText)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("leer.ini");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const std::optional<DecodedText> content = readTextFile(path);
    ASSERT_TRUE(content.has_value());
    EXPECT_TRUE(content->text.isEmpty());
    // An empty file is read as empty text rather than a failure, and it reports UTF-8.
    EXPECT_EQ(content->format.encoding, TextEncoding::Utf8);
}

// Reads a file's lines as the evaluation does: time suffix, variable reference, date line.
QStringList entryTexts(const QString& text)
{
    QStringList texts;
    VariableTable variables;
    // The steps run in the evaluation's order: the time suffix is cut before a variable reference
    // is replaced, and a definition enters the table at once so later lines of the same text can
    // use it.
    forEachLine(text, [&](QStringView line) {
        cutTimeSuffix(line);
        const std::optional<QString> replaced = replaceVariableReference(line, variables);
        if (replaced)
            line = *replaced;
        const std::optional<DateLine> entry = parseDateLine(line);
        if (!entry)
            return;
        if (entry->kind == LineKind::Variable) {
            TVariablenListe v;
            v.VarName = entry->varName;
            v.VarLen = std::int32_t(entry->varName.size());
            v.VarShow = entry->varShow;
            v.VarDatum = DateTime::fromDay(dayNumber(entry->year, entry->month, entry->day));
            variables.append(v);
            // A definition is recorded as = and its name; every other line is recorded as its
            // text.
            texts.append("=" + v.VarName);
        } else {
            texts.append(entry->text.toString());
        }
    });
    return texts;
}

TEST(ReadTextFile, Windows1252FileFromWindows)
{
    const std::optional<DecodedText> content = readTextFile(dataFile("windows1252.ini"));
    ASSERT_TRUE(content.has_value());
    EXPECT_EQ(content->format.encoding, TextEncoding::Windows1252);
    EXPECT_FALSE(content->format.bom);
    // The euro sign and the curved quotes lie where Windows-1252 differs from Latin-1, so they
    // show that the code page was taken.
    EXPECT_EQ(entryTexts(content->text),
              QStringList({"Geschenke für Großmutter", "Straßenfest € 5, “groß”", "=PRÜFUNG",
                           "Anmeldung {PRÜFUNG}"}));
}

TEST(ReadTextFile, Utf8FileWithBomAndMixedLineEnds)
{
    const std::optional<DecodedText> content = readTextFile(dataFile("utf8-bom.ini"));
    ASSERT_TRUE(content.has_value());
    EXPECT_EQ(content->format.encoding, TextEncoding::Utf8);
    EXPECT_TRUE(content->format.bom);
    // The text starts with the date, so the BOM was removed from the text while format.bom records
    // it.
    EXPECT_TRUE(content->text.startsWith(u"24.12.xxxx"));
    EXPECT_EQ(splitLines(content->text).size(), 4);
    EXPECT_EQ(entryTexts(content->text),
              QStringList({"Grüße", "Straßenfest € 5", "=PRÜFUNG", "Anmeldung {PRÜFUNG}"}));
}

}  // namespace

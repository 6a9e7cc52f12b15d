// Reading appointment files: UTF-8 with or without BOM, Windows-1252 from Windows, and the three
// kinds of line ends.
#include "appointments/appointmentline.h"
#include "appointments/textfile.h"
#include "calendar/dates.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <ostream>

void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

using namespace pindor;

namespace {

QString dataFile(const char* name)
{
    return QStringLiteral(PINDOR_TEST_DATA "/encoding/") + QLatin1StringView(name);
}

TEST(DecodeText, ChoosesUtf8OnlyWhenTheBytesAreValid)
{
    struct Case {
        QByteArray bytes;
        QString text;
        TextEncoding encoding;
        bool bom;
    };
    const Case cases[] = {
        {"", "", TextEncoding::Utf8, false},
        {"24.12.xxxx Text", "24.12.xxxx Text", TextEncoding::Utf8, false},
        {"Gr\xc3\xbc\xc3\x9f"
         "e \xe2\x82\xac",
         "Grüße €", TextEncoding::Utf8, false},
        {"\xef\xbb\xbf"
         "a\xc3\xa4",
         "aä", TextEncoding::Utf8, true},
        {"\xef\xbb\xbf", "", TextEncoding::Utf8, true},
        {"\xef\xbb\xbf"
         "a\xe4",
         "aä", TextEncoding::Windows1252, true},
        {"Gr\xfc\xdf"
         "e \x80",
         "Grüße €", TextEncoding::Windows1252, false},
        // Quotes, dashes and the bytes Windows-1252 leaves undefined.
        {"\x93x\x94 \x96 \x81\x8d\x8f\x90\x9d \x9f\xff", "“x” – \u0081\u008d\u008f\u0090\u009d Ÿÿ",
         TextEncoding::Windows1252, false},
        // One stray byte makes the whole file Windows-1252, also the valid UTF-8 before it.
        {"\xc3\xa4 \xe4", "Ã¤ ä", TextEncoding::Windows1252, false},
        {"abc\xc3", "abcÃ", TextEncoding::Windows1252, false},           // cut sequence at the end
        {"\xed\xa0\x80", "í\u00a0€", TextEncoding::Windows1252, false},  // encoded surrogate
        {"\xc0\xaf", "À¯", TextEncoding::Windows1252, false},            // overlong form
        {QByteArray("a\0b", 3), QString::fromUtf16(u"a\0b", 3), TextEncoding::Utf8, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes.toHex().toStdString());
        const TextFileContent content = decodeText(c.bytes);
        EXPECT_EQ(content.text, c.text);
        EXPECT_EQ(content.encoding, c.encoding);
        EXPECT_EQ(content.hadBom, c.bom);
    }
}

TEST(DecodeText, Utf8BoundariesOfEachSequenceLength)
{
    struct Case {
        QByteArray sequence;
        bool valid;
    };
    const Case cases[] = {
        {"\xc2\x80", true},
        {"\xc1\xbf", false},  // overlong two bytes
        {"\xdf\xbf", true},
        {"\xe0\xa0\x80", true},   // U+0800
        {"\xe0\x9f\xbf", false},  // overlong three bytes
        {"\xed\x9f\xbf", true},   // U+D7FF
        {"\xed\xa0\x80", false},  // U+D800
        {"\xee\x80\x80", true},
        {"\xef\xbf\xbd", true},
        {"\xf0\x90\x80\x80", true},   // U+10000
        {"\xf0\x8f\xbf\xbf", false},  // overlong four bytes
        {"\xf4\x8f\xbf\xbf", true},   // U+10FFFF
        {"\xf4\x90\x80\x80", false},
        {"\xf5\x80\x80\x80", false},
        {"\xf0\x9f\x98", false},  // cut short
        {"\xe2\x82\x41", false},  // a plain letter in place of a continuation byte
        {"\x80", false},
        {"\xff", false},
    };
    for (const Case& c : cases) {
        // Both alone and behind a run of ASCII longer than eight bytes.
        for (const QByteArray& bytes : {c.sequence, "Termine am 07.05.2012 " + c.sequence}) {
            SCOPED_TRACE(bytes.toHex().toStdString());
            const TextFileContent content = decodeText(bytes);
            EXPECT_EQ(content.encoding, c.valid ? TextEncoding::Utf8 : TextEncoding::Windows1252);
            EXPECT_EQ(content.text.size(),
                      c.valid ? QString::fromUtf8(bytes).size() : bytes.size());
        }
    }
}

TEST(DecodeText, AllBytesOfWindows1252KeepTheirCount)
{
    QByteArray all;
    for (int b = 0x80; b < 0x100; ++b)
        all.append(char(b));
    const TextFileContent content = decodeText(all);
    EXPECT_EQ(content.encoding, TextEncoding::Windows1252);
    ASSERT_EQ(content.text.size(), 128);
    EXPECT_EQ(content.text[0], QChar(0x20AC));
    EXPECT_EQ(content.text[0x9F - 0x80], QChar(0x0178));
    for (int b = 0xA0; b < 0x100; ++b)
        EXPECT_EQ(content.text[b - 0x80], QChar(b));
}

TEST(SplitLines, CrLfLfAndCrEndLines)
{
    struct Case {
        QString text;
        QStringList lines;
    };
    const Case cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\n", {"a"}},
        {"a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        {"\r\n\r\n", {"", ""}},
        {"a\n\rb", {"a", "", "b"}},
        {"a\r\rb\n\n", {"a", "", "b", ""}},
        {"\n", {""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(splitLines(c.text), c.lines);
    }
}

TEST(ReadTextFile, MissingFileOrDirectoryGivesNothing)
{
    EXPECT_FALSE(readTextFile(dataFile("does-not-exist.ini")).has_value());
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
    const std::optional<TextFileContent> content = readTextFile(path);
    ASSERT_TRUE(content.has_value());
    EXPECT_TRUE(content->text.isEmpty());
    EXPECT_EQ(content->encoding, TextEncoding::Utf8);
}

// Reads a file's lines as the evaluation does: time suffix, variable reference, date line.
QStringList entryTexts(const QString& text)
{
    QStringList texts;
    VariableTable variables;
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
            texts.append("=" + v.VarName);
        } else {
            texts.append(entry->text);
        }
    });
    return texts;
}

TEST(ReadTextFile, Windows1252FileFromWindows)
{
    const std::optional<TextFileContent> content = readTextFile(dataFile("windows1252.ini"));
    ASSERT_TRUE(content.has_value());
    EXPECT_EQ(content->encoding, TextEncoding::Windows1252);
    EXPECT_FALSE(content->hadBom);
    EXPECT_EQ(entryTexts(content->text),
              QStringList({"Geschenke für Großmutter", "Straßenfest € 5, “groß”", "=PRÜFUNG",
                           "Anmeldung {PRÜFUNG}"}));
}

TEST(ReadTextFile, Utf8FileWithBomAndMixedLineEnds)
{
    const std::optional<TextFileContent> content = readTextFile(dataFile("utf8-bom.ini"));
    ASSERT_TRUE(content.has_value());
    EXPECT_EQ(content->encoding, TextEncoding::Utf8);
    EXPECT_TRUE(content->hadBom);
    EXPECT_TRUE(content->text.startsWith(u"24.12.xxxx"));
    EXPECT_EQ(splitLines(content->text).size(), 4);
    EXPECT_EQ(entryTexts(content->text),
              QStringList({"Grüße", "Straßenfest € 5", "=PRÜFUNG", "Anmeldung {PRÜFUNG}"}));
}

}  // namespace

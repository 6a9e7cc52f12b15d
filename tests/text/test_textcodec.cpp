// Text files: which encoding a file's bytes are read in, how a file is written back in its own
// encoding, and where its lines end. One table of files serves the codec, the settings store and
// the appointment reader, so all three read the same bytes alike.
#include "appointments/textfile.h"
#include "settings/inifile.h"
#include "text/lines.h"
#include "text/textcodec.h"

#include "support/files.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <ostream>

// Lets gtest print a differing QString as quoted text in a failure message.
void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

using namespace pindor;

namespace {

// The byte-order mark is put in front by hand: the round trip in the tests needs encodeFile to
// give back these bytes, so encodeText yields only the code units and encodeFile adds the mark.
QByteArray utf16LE(const QString& text)
{
    return "\xFF\xFE" + encodeText(text, TextEncoding::Utf16LE);
}

QByteArray utf16BE(const QString& text)
{
    return "\xFE\xFF" + encodeText(text, TextEncoding::Utf16BE);
}

// One file's raw bytes, the lines they must split into and the encoding and BOM flag they must be
// detected with; the same table drives the codec, settings and appointment tests.
struct FileCase {
    const char* name;
    QByteArray bytes;
    QStringList lines;
    TextFormat format;
};

std::vector<FileCase> fileCases()
{
    using enum TextEncoding;
    // In "a\nb\rc\r\nd\n\re" the pair "\n\r" is two endings, hence the empty line between "d" and
    // "e"; a file that is only a BOM keeps its BOM flag with no lines; "\xFF" followed by "a"
    // starts no UTF-16 mark, so both bytes are Windows-1252.
    return {
        {"empty", "", {}, {Utf8, false}},
        {"ascii with CR LF", "[Start]\r\nPreview=30\r\n", {"[Start]", "Preview=30"}, {Utf8, false}},
        {"LF, CR and CR LF mixed",
         "a\nb\rc\r\nd\n\re",
         {"a", "b", "c", "d", "", "e"},
         {Utf8, false}},
        {"UTF-8",
         "Gr\xC3\xBC\xC3\x9F"
         "e \xE2\x82\xAC\n",
         {"Grüße €"},
         {Utf8, false}},
        {"UTF-8 with BOM",
         "\xEF\xBB\xBF"
         "File=B\xC3\xA4ren.ini",
         {"File=Bären.ini"},
         {Utf8, true}},
        {"only a UTF-8 BOM", "\xEF\xBB\xBF", {}, {Utf8, true}},
        // The last byte alone is a cut-off UTF-8 sequence, so the file is Windows-1252.
        {"Windows-1252 ending in \xDF",
         "[Start]\r\nFile=Stra\xDF",
         {"[Start]", "File=Straß"},
         {Windows1252, false}},
        {"Windows-1252 ending in the first of two bytes",
         "abc\xC3",
         {"abcÃ"},
         {Windows1252, false}},
        {"invalid UTF-8 in the middle", "\xC3\xA4 \xE4\r\nx", {"Ã¤ ä", "x"}, {Windows1252, false}},
        {"Windows-1252 behind a UTF-8 BOM",
         "\xEF\xBB\xBF"
         "a\xE4",
         {"aä"},
         {Windows1252, true}},
        {"UTF-16 LE",
         utf16LE("[Start]\r\nFile=Bären 😀.ini\r\n"),
         {"[Start]", "File=Bären 😀.ini"},
         {Utf16LE, true}},
        {"UTF-16 BE", utf16BE("a\nß\rc"), {"a", "ß", "c"}, {Utf16BE, true}},
        {"only a UTF-16 BOM", "\xFF\xFE", {}, {Utf16LE, true}},
        // Not a BOM of either kind: bytes of Windows-1252.
        {"FF alone",
         "\xFF"
         "a",
         {"ÿa"},
         {Windows1252, false}},
    };
}

// Decoding and then encoding with the detected format must give back exactly the original bytes,
// BOM and each line ending included, so a file saved unchanged stays byte for byte the same.
TEST(TextFiles, DecodeIntoLinesAndEncodeBackByteForByte)
{
    for (const FileCase& c : fileCases()) {
        SCOPED_TRACE(c.name);
        const DecodedText decoded = decodeText(c.bytes);
        EXPECT_EQ(decoded.format, c.format);
        EXPECT_EQ(splitLines(decoded.text), c.lines);
        EXPECT_EQ(encodeFile(decoded.text, decoded.format), c.bytes);
    }
}

// The same file path is overwritten in each round, and reading it from disk must agree with
// decodeText on format and lines.
TEST(TextFiles, AppointmentReaderReadsTheSameText)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const FileCase& c : fileCases()) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QStringLiteral("Pindor.ini"));
        testing_support::writeAll(path, c.bytes);
        const std::optional<DecodedText> read = readTextFile(path);
        // Even the empty file and the files that hold only a BOM must count as readable text.
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->format, c.format);
        EXPECT_EQ(splitLines(read->text), c.lines);
    }
}

TEST(TextFiles, SettingsStoreKeepsEveryByteAndWritesInTheFilesEncoding)
{
    for (const FileCase& c : fileCases()) {
        SCOPED_TRACE(c.name);
        IniFile ini;
        ini.setContent(c.bytes);
        // Before any edit the store must hand back the bytes unchanged, not a re-encoded copy.
        EXPECT_EQ(ini.content(), c.bytes);

        // What the once-per-day gate does at every start.
        ini.setValue(u"Start", u"Today", QStringLiteral("13.12.2026"));
        // After the edit the content is decoded again: the file keeps its own format, since
        // "13.12.2026" fits even Windows-1252, and each old line, empty ones included, must still
        // be there beside the new one.
        const DecodedText written = decodeText(ini.content());
        EXPECT_EQ(written.format, c.format);
        const QStringList lines = splitLines(written.text);
        EXPECT_TRUE(lines.contains(QStringLiteral("Today=13.12.2026")));
        for (const QString& line : c.lines)
            EXPECT_TRUE(lines.contains(line)) << line.toStdString();
    }
}

TEST(TextFiles, SettingsOfAUtf16FileAreRead)
{
    // Both byte orders of UTF-16 are read; the comma in "8,5" stays plain text.
    IniFile ini;
    ini.setContent(utf16LE("[Start]\r\nFile=Bären.ini\r\n"));
    EXPECT_EQ(ini.value(u"Start", u"File"), QStringLiteral("Bären.ini"));
    ini.setContent(utf16BE("[Sun]\nLongitude=8,5\n"));
    EXPECT_EQ(ini.value(u"Sun", u"Longitude"), QStringLiteral("8,5"));
}

// Windows-1252 holds "€ Ÿ ä" through its bytes 0x80 and 0x9F, but has no byte for "✓", which
// encodeText turns into "?"; formatHolding keeps a format that holds the text, switches
// Windows-1252 to UTF-8 keeping the BOM flag, and leaves UTF-16 alone.
TEST(TextFormat, OnlyWindows1252CanFailToHoldAText)
{
    using enum TextEncoding;
    const QString euro = QStringLiteral("€ Ÿ ä");
    const QString check = QStringLiteral("✓");
    EXPECT_TRUE(fitsEncoding(euro, Windows1252));
    EXPECT_FALSE(fitsEncoding(check, Windows1252));
    EXPECT_EQ(encodeText(check, Windows1252), QByteArray("?"));
    for (TextEncoding encoding : {Utf8, Utf16LE, Utf16BE})
        EXPECT_TRUE(fitsEncoding(check, encoding));

    EXPECT_EQ(formatHolding({Windows1252, false}, euro), (TextFormat{Windows1252, false}));
    EXPECT_EQ(formatHolding({Windows1252, true}, check), (TextFormat{Utf8, true}));
    EXPECT_EQ(formatHolding({Utf16BE, true}, check), (TextFormat{Utf16BE, true}));
}

TEST(TextFormat, OddUtf16FileEndsInAReplacementCharacter)
{
    // Five bytes: the mark FF FE, then "a" with its zero byte as one unit, then a lone "b" that is
    // half a unit and becomes U+FFFD; the length is given because the literal holds a zero byte.
    const DecodedText decoded =
        decodeText(QByteArray("\xFF\xFE"
                              "a\0b",
                              5));
    EXPECT_EQ(decoded.text, QStringLiteral("a\uFFFD"));
    EXPECT_EQ(decoded.format, (TextFormat{TextEncoding::Utf16LE, true}));
}

TEST(SplitLines, EachLineKeepsItsOwnEnding)
{
    QStringList endings;
    // The last line "d" has no ending, so its ending is empty; each other line reports the ending
    // it actually had.
    forEachLineWithEnding(u"a\r\nb\nc\rd", [&](QStringView, QStringView ending) {
        endings.append(ending.toString());
    });
    EXPECT_EQ(endings, QStringList({"\r\n", "\n", "\r", ""}));
}

TEST(DecodeText, ChoosesUtf8OnlyWhenTheBytesAreValid)
{
    struct Case {
        QByteArray bytes;
        QString text;
        TextEncoding encoding;
        bool bom;
    };
    // UTF-8 is chosen only when every byte is valid: in "\xc3\xa4 \xe4" the first pair is a valid
    // "ä", but the stray E4 makes the whole text Windows-1252, "Ã¤ ä"; a BOM followed by invalid
    // bytes gives Windows-1252 with the BOM flag set; the bytes Windows-1252 leaves undefined
    // become the control characters of the same value, and a zero byte is still valid UTF-8.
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
        // Traced in hex, as the bytes are often not printable.
        SCOPED_TRACE(c.bytes.toHex().toStdString());
        const DecodedText content = decodeText(c.bytes);
        EXPECT_EQ(content.text, c.text);
        EXPECT_EQ(content.format.encoding, c.encoding);
        EXPECT_EQ(content.format.bom, c.bom);
    }
}

TEST(DecodeText, Utf8BoundariesOfEachSequenceLength)
{
    struct Case {
        QByteArray sequence;
        bool valid;
    };
    // Each pair marks an edge of a valid range: C2 80 is the smallest two-byte form and C1 BF
    // overlong, E0 A0 80 is U+0800 and E0 9F BF overlong, ED 9F BF is the last before the
    // surrogates at ED A0 80, F4 8F BF BF is U+10FFFF and F4 90 80 80 beyond it.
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
            const DecodedText content = decodeText(bytes);
            EXPECT_EQ(content.format.encoding,
                      c.valid ? TextEncoding::Utf8 : TextEncoding::Windows1252);
            // On invalid input the text has as many characters as the bytes, since Windows-1252
            // maps each byte to exactly one character.
            if (c.valid)
                EXPECT_EQ(content.text, QString::fromUtf8(bytes));
            else
                EXPECT_EQ(content.text.size(), bytes.size());
        }
    }
}

TEST(DecodeText, AllBytesOfWindows1252KeepTheirCount)
{
    // Starting with a lone continuation byte 0x80, the 128 bytes cannot be valid UTF-8, so all of
    // them are read as Windows-1252.
    QByteArray all;
    for (int b = 0x80; b < 0x100; ++b)
        all.append(char(b));
    const DecodedText content = decodeText(all);
    EXPECT_EQ(content.format.encoding, TextEncoding::Windows1252);
    ASSERT_EQ(content.text.size(), 128);
    // Index 0 is byte 0x80, the euro sign; index 0x1F is byte 0x9F, U+0178; from 0xA0 up each byte
    // is its own code point, so text[b - 0x80] equals b.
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
    // "\r\n" is one ending but "\n\r" two; a final ending adds no empty line, so "\n" gives one
    // empty line and "a\r\rb\n\n" gives "a", "", "b", "".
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

}  // namespace

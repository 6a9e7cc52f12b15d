#include "textfile.h"

#include <QFile>
#include <array>
#include <cstdint>
#include <cstring>

namespace pindor {

namespace {

constexpr char Utf8Bom[] = "\xEF\xBB\xBF";

// Windows-1252 is Latin-1 except for 0x80..0x9F. The five bytes it leaves undefined keep their
// code point, as Windows itself decodes them.
constexpr std::array<char16_t, 32> Windows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 0x98
};

// True when the eight bytes at p are all ASCII.
bool eightAsciiBytes(const unsigned char* p)
{
    std::uint64_t word;
    std::memcpy(&word, p, sizeof word);
    return (word & 0x8080808080808080u) == 0;
}

QString decodeWindows1252(QByteArrayView bytes)
{
    // Latin-1 is decoded in bulk; only the few bytes 0x80..0x9F need the table.
    QString text = QString::fromLatin1(bytes);
    QChar* out = text.data();
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
        if (n - i >= 8 && eightAsciiBytes(data + i)) {
            i += 8;
            continue;
        }
        if (data[i] >= 0x80 && data[i] < 0xA0)
            out[i] = QChar(Windows1252High[data[i] - 0x80]);
        ++i;
    }
    return text;
}

bool isContinuation(unsigned char b)
{
    return (b & 0xC0) == 0x80;
}

// Strict UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF). It stops at the first
// fault, so a Windows-1252 file costs little more than its first non-ASCII byte.
bool isValidUtf8(QByteArrayView bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* const end = p + bytes.size();
    while (p < end) {
        while (end - p >= 8 && eightAsciiBytes(p))
            p += 8;
        if (p == end)
            break;
        const unsigned char lead = *p;
        if (lead < 0x80) {
            ++p;
            continue;
        }
        int length;
        unsigned char low = 0x80;  // bounds of the second byte
        unsigned char high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0)
                low = 0xA0;  // overlong
            if (lead == 0xED)
                high = 0x9F;  // surrogates
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0)
                low = 0x90;  // overlong
            if (lead == 0xF4)
                high = 0x8F;  // above U+10FFFF
        } else {
            return false;
        }
        if (end - p < length)
            return false;
        if (p[1] < low || p[1] > high)
            return false;
        for (int k = 2; k < length; ++k) {
            if (!isContinuation(p[k]))
                return false;
        }
        p += length;
    }
    return true;
}

}  // namespace

TextFileContent decodeText(const QByteArray& bytes)
{
    TextFileContent content;
    QByteArrayView body(bytes);
    if (body.startsWith(QByteArrayView(Utf8Bom))) {
        content.hadBom = true;
        body = body.sliced(3);
    }
    if (isValidUtf8(body)) {
        content.text = QString::fromUtf8(body);
        content.encoding = TextEncoding::Utf8;
    } else {
        content.text = decodeWindows1252(body);
        content.encoding = TextEncoding::Windows1252;
    }
    return content;
}

std::optional<TextFileContent> readTextFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return decodeText(bytes);
}

QStringList splitLines(QStringView text)
{
    QStringList lines;
    forEachLine(text, [&lines](QStringView line) { lines.append(line.toString()); });
    return lines;
}

}  // namespace pindor

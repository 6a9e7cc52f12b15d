#include "textcodec.h"

#include <QtEndian>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>

namespace pindor {

namespace {

constexpr QByteArrayView Utf8Bom("\xEF\xBB\xBF");
constexpr QByteArrayView Utf16LEBom("\xFF\xFE");
constexpr QByteArrayView Utf16BEBom("\xFE\xFF");
constexpr char16_t ReplacementCharacter = 0xFFFD;

// Windows-1252 is Latin-1 except for 0x80..0x9F. The five bytes it leaves undefined keep their
// code point, as Windows itself decodes them, so every byte survives a round trip.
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

std::optional<char> windows1252Byte(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return char(c);
    for (std::size_t i = 0; i < Windows1252High.size(); ++i) {
        if (Windows1252High[i] == c)
            return char(0x80 + i);
    }
    return std::nullopt;
}

QByteArray encodeWindows1252(QStringView text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char* out = bytes.data();
    for (QChar c : text)
        *out++ = windows1252Byte(c.unicode()).value_or('?');
    return bytes;
}

bool isContinuation(unsigned char b)
{
    return (b & 0xC0) == 0x80;
}

// The length of the strict UTF-8 sequence at p (no overlong forms, no surrogates, nothing above
// U+10FFFF, nothing cut off at the end); 0 when there is none.
int utf8SequenceLength(const unsigned char* p, const unsigned char* end)
{
    const unsigned char lead = *p;
    if (lead < 0x80)
        return 1;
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
        return 0;
    }
    if (end - p < length || p[1] < low || p[1] > high)
        return 0;
    for (int k = 2; k < length; ++k) {
        if (!isContinuation(p[k]))
            return 0;
    }
    return length;
}

// Writes the code point of a valid sequence of `length` bytes and returns the end.
char16_t* writeUtf8Sequence(const unsigned char* p, int length, char16_t* out)
{
    char32_t c = p[0] & (0x7F >> length);
    for (int k = 1; k < length; ++k)
        c = (c << 6) | (p[k] & 0x3F);
    if (c < 0x10000) {
        *out++ = char16_t(c);
        return out;
    }
    c -= 0x10000;
    *out++ = char16_t(0xD800 + (c >> 10));
    *out++ = char16_t(0xDC00 + (c & 0x3FF));
    return out;
}

// Strict UTF-8, validated and decoded in one pass; nothing when the bytes are not. It stops at
// the first fault, so a Windows-1252 file costs little more than its first non-ASCII byte.
std::optional<QString> decodeStrictUtf8(QByteArrayView bytes)
{
    // A byte never gives more than one UTF-16 unit: four bytes give two.
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t* const first = reinterpret_cast<char16_t*>(text.data());
    char16_t* out = first;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* const end = p + bytes.size();
    while (p < end) {
        while (end - p >= 8 && eightAsciiBytes(p)) {
            for (int k = 0; k < 8; ++k)
                out[k] = p[k];
            p += 8;
            out += 8;
        }
        if (p == end)
            break;
        if (*p < 0x80) {
            *out++ = *p++;
            continue;
        }
        const int length = utf8SequenceLength(p, end);
        if (length == 0)
            return std::nullopt;
        out = writeUtf8Sequence(p, length, out);
        p += length;
    }
    text.truncate(out - first);
    return text;
}

// UTF-16 code units are taken as they are, unpaired surrogates included, so that writing the
// text back gives the same bytes.
QString decodeUtf16(QByteArrayView bytes, bool bigEndian)
{
    const qsizetype units = bytes.size() / 2;
    QString text(units + bytes.size() % 2, Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    if (units > 0 && bigEndian)
        qFromBigEndian<char16_t>(bytes.data(), units, out);
    else if (units > 0)
        qFromLittleEndian<char16_t>(bytes.data(), units, out);
    if (bytes.size() % 2)
        out[units] = ReplacementCharacter;
    return text;
}

QByteArray encodeUtf16(QStringView text, bool bigEndian)
{
    QByteArray bytes(text.size() * 2, Qt::Uninitialized);
    if (text.isEmpty())
        return bytes;
    if (bigEndian)
        qToBigEndian<char16_t>(text.utf16(), text.size(), bytes.data());
    else
        qToLittleEndian<char16_t>(text.utf16(), text.size(), bytes.data());
    return bytes;
}

}  // namespace

DecodedText decodeText(QByteArrayView bytes)
{
    const bool oddLength = bytes.size() % 2 != 0;
    if (bytes.startsWith(Utf16LEBom))
        return {decodeUtf16(bytes.sliced(2), false), {TextEncoding::Utf16LE, true}, oddLength};
    if (bytes.startsWith(Utf16BEBom))
        return {decodeUtf16(bytes.sliced(2), true), {TextEncoding::Utf16BE, true}, oddLength};

    const bool bom = bytes.startsWith(Utf8Bom);
    const QByteArrayView body = bom ? bytes.sliced(Utf8Bom.size()) : bytes;
    if (std::optional<QString> text = decodeStrictUtf8(body))
        return {std::move(*text), {TextEncoding::Utf8, bom}};
    return {decodeWindows1252(body), {TextEncoding::Windows1252, bom}};
}

QByteArray encodeText(QStringView text, TextEncoding encoding)
{
    switch (encoding) {
        case TextEncoding::Utf8:
            return text.toUtf8();
        case TextEncoding::Windows1252:
            return encodeWindows1252(text);
        case TextEncoding::Utf16LE:
            return encodeUtf16(text, false);
        case TextEncoding::Utf16BE:
            return encodeUtf16(text, true);
    }
    return {};
}

QByteArray byteOrderMark(const TextFormat& format)
{
    switch (format.encoding) {
        case TextEncoding::Utf16LE:
            return Utf16LEBom.toByteArray();
        case TextEncoding::Utf16BE:
            return Utf16BEBom.toByteArray();
        case TextEncoding::Utf8:
        case TextEncoding::Windows1252:
            // A Windows-1252 file keeps the UTF-8 mark it was found with.
            return format.bom ? Utf8Bom.toByteArray() : QByteArray();
    }
    return {};
}

QByteArray encodeFile(QStringView text, const TextFormat& format)
{
    return byteOrderMark(format) + encodeText(text, format.encoding);
}

bool fitsEncoding(QStringView text, TextEncoding encoding)
{
    if (encoding != TextEncoding::Windows1252)
        return true;
    for (QChar c : text) {
        if (!windows1252Byte(c.unicode()))
            return false;
    }
    return true;
}

TextFormat formatHolding(const TextFormat& format, QStringView text)
{
    if (fitsEncoding(text, format.encoding))
        return format;
    return {TextEncoding::Utf8, format.bom};
}

}  // namespace pindor

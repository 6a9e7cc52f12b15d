#include "itemsprinter.h"
#include "printednames.h"

#include "calendar/dates.h"

#include <array>
#include <cstring>

namespace pindor {

namespace {

// How many items ahead the text is fetched into the cache.
constexpr std::size_t TextPrefetchDistance = 8;

// Output is handed to the device in pieces of about this many bytes.
constexpr qsizetype ChunkSize = 1 << 16;

// Writes `value` as decimal digits, at least `width` of them, and returns the end.
char* writeNumber(char* out, std::int64_t value, int width)
{
    if (value < 0) {
        *out++ = '-';
        value = -value;
    }
    char digits[20];
    int n = 0;
    do {
        digits[n++] = char('0' + value % 10);
        value /= 10;
    } while (value > 0);
    while (n < width)
        digits[n++] = '0';
    while (n > 0)
        *out++ = digits[--n];
    return out;
}

// "00" to "99", for the two-digit fields.
constexpr std::array<char, 200> TwoDigits = [] {
    std::array<char, 200> digits{};
    for (int i = 0; i < 100; ++i) {
        digits[2 * i] = char('0' + i / 10);
        digits[2 * i + 1] = char('0' + i % 10);
    }
    return digits;
}();

// Writes 0 to 99 as two digits and returns the end.
char* writeTwoDigits(char* out, int value)
{
    std::memcpy(out, &TwoDigits[2 * value], 2);
    return out + 2;
}

char hexDigit(int value)
{
    return char(value < 10 ? '0' + value : 'A' + value - 10);
}

// True when the four UTF-16 units from p on are all ASCII.
bool fourAscii(const char16_t* p)
{
    std::uint64_t units;
    std::memcpy(&units, p, sizeof units);
    return (units & 0xFF80FF80FF80FF80) == 0;
}

// Writes the character at p as UTF-8, moves p past it and returns the end. A surrogate without
// its partner becomes U+FFFD.
char* writeCharacter(char* out, const char16_t*& p, const char16_t* end)
{
    const char32_t unit = *p++;
    if (unit < 0x80) {
        *out++ = char(unit);
    } else if (unit < 0x800) {
        *out++ = char(0xC0 | (unit >> 6));
        *out++ = char(0x80 | (unit & 0x3F));
    } else if (QChar::isHighSurrogate(unit) && p < end && QChar::isLowSurrogate(*p)) {
        const char32_t c = QChar::surrogateToUcs4(char16_t(unit), *p++);
        *out++ = char(0xF0 | (c >> 18));
        *out++ = char(0x80 | ((c >> 12) & 0x3F));
        *out++ = char(0x80 | ((c >> 6) & 0x3F));
        *out++ = char(0x80 | (c & 0x3F));
    } else {
        const char32_t c = QChar::isSurrogate(unit) ? char32_t(QChar::ReplacementCharacter) : unit;
        *out++ = char(0xE0 | (c >> 12));
        *out++ = char(0x80 | ((c >> 6) & 0x3F));
        *out++ = char(0x80 | (c & 0x3F));
    }
    return out;
}

// Writes `text` as UTF-8 and returns the end; at most three bytes per UTF-16 unit. A surrogate
// without its partner becomes U+FFFD, also at the end of the text, so that nothing of one line
// is carried into the next. Texts are taken four units at a time: ASCII as it is, anything else
// character by character.
char* writeUtf8(char* out, QStringView text)
{
    const char16_t* p = text.utf16();
    const char16_t* const end = p + text.size();
    while (end - p >= 4) {
        if (fourAscii(p)) {
            for (int k = 0; k < 4; ++k)
                out[k] = char(p[k]);
            p += 4;
            out += 4;
            continue;
        }
        // A pair of surrogates that begins last may end one unit later.
        for (const char16_t* const stop = p + 4; p < stop;)
            out = writeCharacter(out, p, end);
    }
    while (p < end)
        out = writeCharacter(out, p, end);
    return out;
}

// The date column with its tab. Consecutive items mostly share a day, so the last day's text is
// kept.
class DayColumn {
  public:
    char* write(char* out, DayNumber day)
    {
        if (length_ == 0 || day != day_) {
            const YearMonthDay date = toYmd(day);
            char* p = writeNumber(text_, date.year, 4);
            *p++ = '-';
            p = writeTwoDigits(p, date.month);
            *p++ = '-';
            p = writeTwoDigits(p, date.day);
            *p++ = '\t';
            length_ = int(p - text_);
            day_ = day;
        }
        // The whole buffer, which is quicker than its exact length; the caller has room.
        std::memcpy(out, text_, sizeof text_);
        return out + length_;
    }

    static constexpr qsizetype Capacity = 32;

  private:
    char text_[Capacity];
    int length_ = 0;
    DayNumber day_ = 0;
};

// Everything of an item's line before its text takes at most this many bytes, the day column's
// whole buffer included.
constexpr qsizetype MaxPrefixSize = DayColumn::Capacity + 32;
char* writeLinePrefix(char* p, const TListenItem& item, DayColumn& days)
{
    p = days.write(p, item.Datum.day());
    const int minuteOfDay = item.Datum.minuteOfDay();
    p = writeTwoDigits(p, minuteOfDay / 60);
    *p++ = ':';
    p = writeTwoDigits(p, minuteOfDay % 60);
    *p++ = '\t';
    p = writeNumber(p, item.ID, 1);
    *p++ = '\t';
    *p++ = '0';
    *p++ = 'x';
    *p++ = hexDigit(item.MType.bits() >> 4);
    *p++ = hexDigit(item.MType.bits() & 0xF);
    *p++ = '\t';
    return p;
}

// The room the origin column may take: its tab, the file's name as UTF-8 (a control character
// escaped in four bytes), ':' and the number.
qsizetype originSize(const ItemOrigin& origin)
{
    return 1 + 4 * origin.file.size() + 1 + 12;
}

char* writeOrigin(char* p, const ItemOrigin& origin)
{
    *p++ = '\t';
    if (origin.kind != OriginKind::Line)
        return p;
    p = needsEscape(origin.file) ? writeUtf8(p, printedName(origin.file))
                                 : writeUtf8(p, origin.file);
    *p++ = ':';
    return writeNumber(p, origin.lineNumber, 1);
}

}  // namespace

void printItems(const std::vector<TListenItem>& items, QIODevice& out, const ItemOrigins* origins)
{
    DayColumn days;
    QByteArray chunk(ChunkSize, Qt::Uninitialized);
    qsizetype used = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // In list order the texts lie scattered in memory; ask for one a few items ahead.
        if (i + TextPrefetchDistance < items.size())
            __builtin_prefetch(items[i + TextPrefetchDistance].IDat.constData());
        const TListenItem& item = items[i];
        const ItemOrigin origin = origins ? origins->at(item.Origin) : ItemOrigin{};
        const qsizetype needed =
            MaxPrefixSize + 3 * item.IDat.size() + (origins ? originSize(origin) : 0) + 1;
        if (used + needed > chunk.size()) {
            out.write(chunk.constData(), used);
            used = 0;
            if (needed > chunk.size())
                chunk.resize(needed);
        }
        char* p = writeLinePrefix(chunk.data() + used, item, days);
        p = writeUtf8(p, item.IDat);
        if (origins)
            p = writeOrigin(p, origin);
        *p++ = '\n';
        used = p - chunk.constData();
    }
    out.write(chunk.constData(), used);
}

}  // namespace pindor

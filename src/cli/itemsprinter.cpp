#include "itemsprinter.h"
#include "printednames.h"

#include "calendar/dates.h"

#include <QStringEncoder>
#include <array>
#include <charconv>
#include <cstring>

namespace pindor {

namespace {

// How many items ahead the text is fetched into the cache.
constexpr std::size_t TextPrefetchDistance = 8;

// Output is handed to the device in pieces of about this many bytes.
constexpr qsizetype ChunkSize = 1 << 16;

// Writes `value` in decimal and returns the end; the caller has room for its digits and sign.
char* writeNumber(char* out, std::int32_t value)
{
    return std::to_chars(out, out + 11, value).ptr;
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

// The date column with its tab. Consecutive items mostly share a day, so the last day's text is
// kept.
class DayColumn {
  public:
    char* write(char* out, DayNumber day)
    {
        if (length_ == 0 || day != day_) {
            const YearMonthDay date = toYmd(day);
            // Years run from 1 to 9999, always with four digits.
            char* p = writeTwoDigits(text_, date.year / 100);
            p = writeTwoDigits(p, date.year % 100);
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
    p = writeNumber(p, item.ID);
    *p++ = '\t';
    *p++ = '0';
    *p++ = 'x';
    *p++ = hexDigit(item.MType.bits() >> 4);
    *p++ = hexDigit(item.MType.bits() & 0xF);
    *p++ = '\t';
    return p;
}

// The room the origin column may take: its tab, the file's name as UTF-8 (a control character
// escaped in four bytes), ':' and the number, or '#' and an event's UID.
qsizetype originSize(const ItemOrigin& origin)
{
    return 1 + 4 * origin.file.size() + 1 + 12 +
           (origin.kind == OriginKind::Event ? 4 * origin.line.size() : 0);
}

// A file name or an event's UID, with its control characters escaped.
char* writeName(char* p, QStringView name, QStringEncoder& utf8)
{
    return needsEscape(name) ? utf8.appendToBuffer(p, printedName(name))
                             : utf8.appendToBuffer(p, name);
}

char* writeOrigin(char* p, const ItemOrigin& origin, QStringEncoder& utf8)
{
    *p++ = '\t';
    if (origin.kind != OriginKind::Line && origin.kind != OriginKind::Event)
        return p;
    p = writeName(p, origin.file, utf8);
    if (origin.kind == OriginKind::Event) {
        *p++ = '#';
        return writeName(p, origin.line, utf8);
    }
    *p++ = ':';
    return writeNumber(p, origin.lineNumber);
}

}  // namespace

void printItems(const std::vector<TListenItem>& items, QIODevice& out, const ItemOrigins* origins)
{
    DayColumn days;
    // Stateless: a surrogate without its partner becomes U+FFFD, also at the end of a text, so
    // that nothing of one line is carried into the next.
    QStringEncoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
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
        p = utf8.appendToBuffer(p, item.IDat);
        if (origins)
            p = writeOrigin(p, origin, utf8);
        *p++ = '\n';
        used = p - chunk.constData();
    }
    out.write(chunk.constData(), used);
}

}  // namespace pindor

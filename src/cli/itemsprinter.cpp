#include "itemsprinter.h"

#include "calendar/dates.h"

#include <QStringView>

namespace pindor {

namespace {

// Output is handed to the stream in pieces of about this many characters.
constexpr qsizetype ChunkSize = 1 << 16;

// Writes `value` as decimal digits, at least `width` of them, and returns the end.
char16_t* writeNumber(char16_t* out, std::int64_t value, int width)
{
    if (value < 0) {
        *out++ = u'-';
        value = -value;
    }
    char16_t digits[20];
    int n = 0;
    do {
        digits[n++] = char16_t(u'0' + value % 10);
        value /= 10;
    } while (value > 0);
    while (n < width)
        digits[n++] = u'0';
    while (n > 0)
        *out++ = digits[--n];
    return out;
}

char16_t hexDigit(int value)
{
    return char16_t(value < 10 ? u'0' + value : u'A' + value - 10);
}

// Everything of an item's line before its text.
QStringView linePrefix(const TListenItem& item, char16_t (&buffer)[64])
{
    const YearMonthDay date = toYmd(item.Datum.day());
    char16_t* p = buffer;
    p = writeNumber(p, date.year, 4);
    *p++ = u'-';
    p = writeNumber(p, date.month, 2);
    *p++ = u'-';
    p = writeNumber(p, date.day, 2);
    *p++ = u'\t';
    p = writeNumber(p, item.Datum.hour(), 2);
    *p++ = u':';
    p = writeNumber(p, item.Datum.minute(), 2);
    *p++ = u'\t';
    p = writeNumber(p, item.ID, 1);
    *p++ = u'\t';
    *p++ = u'0';
    *p++ = u'x';
    *p++ = hexDigit(item.MType.bits() >> 4);
    *p++ = hexDigit(item.MType.bits() & 0xF);
    *p++ = u'\t';
    return QStringView(buffer, p - buffer);
}

}  // namespace

void printItems(const std::vector<TListenItem>& items, QTextStream& out)
{
    QString chunk;
    chunk.reserve(ChunkSize + 256);
    char16_t buffer[64];
    for (const TListenItem& item : items) {
        chunk.append(linePrefix(item, buffer));
        chunk.append(item.IDat);
        chunk.append(u'\n');
        if (chunk.size() >= ChunkSize) {
            out << chunk;
            chunk.resize(0);
        }
    }
    out << chunk;
}

}  // namespace pindor

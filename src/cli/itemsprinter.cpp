#include "itemsprinter.h"

#include "calendar/dates.h"

#include <QStringEncoder>

namespace pindor {

namespace {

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

char hexDigit(int value)
{
    return char(value < 10 ? '0' + value : 'A' + value - 10);
}

// Everything of an item's line before its text; at most this many bytes.
constexpr qsizetype MaxPrefixSize = 64;
char* writeLinePrefix(char* p, const TListenItem& item)
{
    const YearMonthDay date = toYmd(item.Datum.day());
    p = writeNumber(p, date.year, 4);
    *p++ = '-';
    p = writeNumber(p, date.month, 2);
    *p++ = '-';
    p = writeNumber(p, date.day, 2);
    *p++ = '\t';
    p = writeNumber(p, item.Datum.hour(), 2);
    *p++ = ':';
    p = writeNumber(p, item.Datum.minute(), 2);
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

}  // namespace

void printItems(const std::vector<TListenItem>& items, QIODevice& out)
{
    QStringEncoder utf8(QStringEncoder::Utf8);
    QByteArray chunk(ChunkSize, Qt::Uninitialized);
    qsizetype used = 0;
    for (const TListenItem& item : items) {
        const qsizetype needed = MaxPrefixSize + utf8.requiredSpace(item.IDat.size()) + 1;
        if (used + needed > chunk.size()) {
            out.write(chunk.constData(), used);
            used = 0;
            if (needed > chunk.size())
                chunk.resize(needed);
        }
        char* p = writeLinePrefix(chunk.data() + used, item);
        p = utf8.appendToBuffer(p, item.IDat);
        *p++ = '\n';
        used = p - chunk.constData();
    }
    out.write(chunk.constData(), used);
}

}  // namespace pindor

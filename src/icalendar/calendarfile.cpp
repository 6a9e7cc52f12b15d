#include "calendarfile.h"

#include "text/filewrite.h"
#include "text/regularfile.h"

#include <QFileInfo>

namespace pindor {

namespace {

bool isStampLine(QByteArrayView line)
{
    return line.startsWith("DTSTAMP:") || line.startsWith("DTSTAMP;");
}

// Reads a calendar line by line, passing over the DTSTAMP lines.
class LinesWithoutStamps {
  public:
    explicit LinesWithoutStamps(QByteArrayView text) : text_(text) {}

    // The next line with its line end; empty at the end of the text.
    QByteArrayView next()
    {
        while (start_ < text_.size()) {
            qsizetype end = text_.indexOf('\n', start_);
            end = end < 0 ? text_.size() : end + 1;
            const QByteArrayView line = text_.sliced(start_, end - start_);
            start_ = end;
            if (!isStampLine(line))
                return line;
        }
        return {};
    }

  private:
    QByteArrayView text_;
    qsizetype start_ = 0;
};

CalendarFileResult failure(const QString& why)
{
    return {CalendarFileOutcome::Failed, why};
}

}  // namespace

bool sameCalendarButStamps(QByteArrayView a, QByteArrayView b)
{
    if (a == b)
        return true;
    LinesWithoutStamps linesOfA(a);
    LinesWithoutStamps linesOfB(b);
    for (;;) {
        const QByteArrayView lineOfA = linesOfA.next();
        if (lineOfA != linesOfB.next())
            return false;
        if (lineOfA.isEmpty())
            return true;
    }
}

quint64 hashButStamps(QByteArrayView calendar)
{
    // FNV-1a: the same in every process, as the hash is kept in a file.
    LinesWithoutStamps lines(calendar);
    quint64 hash = 0xcbf29ce484222325;
    for (QByteArrayView line = lines.next(); !line.isEmpty(); line = lines.next()) {
        for (const char c : line)
            hash = (hash ^ quint8(c)) * 0x100000001b3;
    }
    return hash;
}

bool holdsSameCalendar(const QString& path, const QByteArray& text)
{
    // A file much larger than the new calendar cannot hold the same one.
    const std::optional<QByteArray> old = readRegularFile(path, 2 * text.size() + 4096);
    return old && sameCalendarButStamps(*old, text);
}

CalendarFileResult writeCalendarFile(const QString& path, const QByteArray& text)
{
    if (const auto refused = refusedAsTarget(path))
        return failure(*refused);
    if (QFileInfo::exists(path) && holdsSameCalendar(path, text))
        return {CalendarFileOutcome::Unchanged, {}};

    QString why;
    if (!replaceFile(path, text, why))
        return failure(why);
    return {CalendarFileOutcome::Written, {}};
}

}  // namespace pindor

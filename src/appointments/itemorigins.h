#pragma once

#include "listenitem.h"

#include <QString>
#include <QStringView>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace pindor {

// What made a result item: a line of an appointment file, an event of a calendar read in, or one
// of the built-in kinds.
enum class OriginKind : std::uint8_t { Unknown, Line, Holiday, ClockChange, Event };

struct ItemOrigin {
    OriginKind kind = OriginKind::Unknown;
    QString file;        // Line, Event: the file's path relative to the program's directory
    int lineNumber = 0;  // Line: counted from 1 over every line of the file
    QStringView line;    // Line: as written, time suffix and variable name included; Event: UID
};

// The origins of one evaluation's items. An item holds an index into this table
// (TListenItem::Origin, 24 bits); the table keeps the text of every file read, so a line is kept
// as its place in that text and costs no copy.
class ItemOrigins {
  public:
    using Index = std::uint32_t;
    static constexpr Index Unknown = 0;      // an item made without a source
    static constexpr Index Holiday = 1;      // a built-in holiday
    static constexpr Index ClockChange = 2;  // the start or end of summer time

    // A line of the file `relativePath`, whose whole text is `text`: `line` lies inside `text`.
    // The text is kept (shared, not copied) from the first line of it that is added. Unknown once
    // the table holds as many lines as an item's index can count (16,777,213: a line of every
    // 12 bytes of several hundred megabytes of files).
    // Inline: the evaluation adds every date line it reads.
    Index addLine(const QString& relativePath, const QString& text, int lineNumber,
                  QStringView line)
    {
        if (lines_.size() >= MostLines)
            return Unknown;
        // Lines come file by file. A file read on after one it loads is kept once more, which
        // costs no copy of its text.
        if (files_.empty() || files_.back().text.constData() != text.constData())
            files_.push_back({relativePath, text});
        lines_.push_back({std::int32_t(files_.size() - 1), lineNumber,
                          std::int32_t(line.data() - text.constData()), std::int32_t(line.size())});
        return Index(lines_.size() - 1 + FirstLine);
    }

    // An event of the calendar file `relativePath`, by its UID, with the minutes before its start
    // its alarm is set to, where it has one; Unknown when the table is full.
    Index addEvent(const QString& relativePath, const QString& uid, std::optional<int> alarmLead);
    // The alarm lead of an event's item; empty for every other item.
    std::optional<int> alarmLeadOf(Index index) const;

    ItemOrigin at(Index index) const;
    OriginKind kindOf(Index index) const;
    void clear();

  private:
    static constexpr Index FirstLine = 3;
    static constexpr std::int32_t NoAlarm = std::numeric_limits<std::int32_t>::min();
    static constexpr std::size_t MostLines = (std::size_t(1) << OriginBits) - FirstLine;

    struct File {
        QString path;
        QString text;
    };
    // An appointment file holds far fewer than 2^31 characters (MaxAppointmentFileBytes). An
    // event is kept as a line of number 0 whose file's text is its UID and whose offset is its
    // alarm lead (NoAlarm for none).
    struct Line {
        std::int32_t file;
        std::int32_t number;
        std::int32_t offset;  // in the file's text
        std::int32_t length;
    };
    std::vector<File> files_;
    std::vector<Line> lines_;
};

}  // namespace pindor

#include "itemorigins.h"

#include "textfile.h"

namespace pindor {

// A line's place in its file's text is kept in 32 bits.
static_assert(MaxAppointmentFileBytes < (qint64(1) << 31));

OriginKind ItemOrigins::kindOf(Index index) const
{
    switch (index) {
        case Unknown:
            return OriginKind::Unknown;
        case Holiday:
            return OriginKind::Holiday;
        case ClockChange:
            return OriginKind::ClockChange;
        default:
            return index - FirstLine < lines_.size() ? OriginKind::Line : OriginKind::Unknown;
    }
}

ItemOrigin ItemOrigins::at(Index index) const
{
    const OriginKind kind = kindOf(index);
    if (kind != OriginKind::Line)
        return {kind, {}, 0, {}};
    const Line& line = lines_[index - FirstLine];
    const File& file = files_[std::size_t(line.file)];
    return {kind, file.path, line.number, QStringView(file.text).sliced(line.offset, line.length)};
}

void ItemOrigins::clear()
{
    files_.clear();
    lines_.clear();
}

}  // namespace pindor

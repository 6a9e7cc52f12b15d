#include "itemorigins.h"

#include <limits>

namespace pindor {

ItemOrigins::Index ItemOrigins::addLine(const QString& relativePath, const QString& text,
                                        int lineNumber, QStringView line)
{
    if (lines_.size() >= std::numeric_limits<Index>::max() - FirstLine)
        return Unknown;
    // Lines come file by file. A file read on after one it loads is kept once more, which
    // costs no copy of its text.
    if (files_.empty() || files_.back().text.constData() != text.constData())
        files_.push_back({relativePath, text});
    const auto file = std::int32_t(files_.size() - 1);
    lines_.push_back({file, lineNumber, line.data() - text.constData(), line.size()});
    return Index(lines_.size() - 1 + FirstLine);
}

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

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
            if (index - FirstLine >= lines_.size())
                return OriginKind::Unknown;
            return lines_[index - FirstLine].number == 0 ? OriginKind::Event : OriginKind::Line;
    }
}

ItemOrigin ItemOrigins::at(Index index) const
{
    const OriginKind kind = kindOf(index);
    if (kind != OriginKind::Line && kind != OriginKind::Event)
        return {kind, {}, 0, {}};
    const Line& line = lines_[index - FirstLine];
    const File& file = files_[std::size_t(line.file)];
    if (kind == OriginKind::Event)
        return {kind, file.path, 0, QStringView(file.text)};
    return {kind, file.path, line.number, QStringView(file.text).sliced(line.offset, line.length)};
}

ItemOrigins::Index ItemOrigins::addEvent(const QString& relativePath, const QString& uid,
                                         std::optional<int> alarmLead)
{
    if (lines_.size() >= MostLines)
        return Unknown;
    files_.push_back({relativePath, uid});
    lines_.push_back({std::int32_t(files_.size() - 1), 0, alarmLead.value_or(NoAlarm),
                      std::int32_t(uid.size())});
    return Index(lines_.size() - 1 + FirstLine);
}

std::optional<int> ItemOrigins::alarmLeadOf(Index index) const
{
    if (kindOf(index) != OriginKind::Event)
        return std::nullopt;
    const std::int32_t lead = lines_[index - FirstLine].offset;
    return lead == NoAlarm ? std::nullopt : std::optional<int>(lead);
}

void ItemOrigins::clear()
{
    files_.clear();
    lines_.clear();
}

}  // namespace pindor

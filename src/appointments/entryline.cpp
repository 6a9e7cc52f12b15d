#include "entryline.h"

#include "appointmentline.h"
#include "entryfields.h"
#include "entrykinds.h"

#include <cstdlib>
#include <limits>
#include <optional>

namespace pindor {

namespace {

bool isTrimmed(QChar c)
{
    return c.unicode() <= u' ';
}

bool holdsLineBreak(QStringView text)
{
    for (QChar c : text) {
        if (c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            return true;
    }
    return false;
}

// A signed 32-bit decimal number, as the repeat count is read.
std::optional<qint32> readInt32(const QString& text)
{
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok, 10);
    if (!ok || value < std::numeric_limits<qint32>::min() ||
        value > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return qint32(value);
}

bool kindUsesOffset(int kind)
{
    return kind == int(EntryKind::Project) || kind == int(EntryKind::Period) ||
           kind == int(EntryKind::Cycle);
}

EntryOutcome refuse(EntryOutcome outcome, QStringView id, EntryFocus focus)
{
    outcome.line.clear();
    outcome.refusal = id;
    outcome.focus = focus;
    return outcome;
}

// The marker block between the date and the text; empty when refused (then `refusal` is set).
QString kindPart(const EntryForm& form, QStringView& refusal, EntryFocus& focus)
{
    switch (EntryKind(form.kind)) {
        case EntryKind::Once:
            return QStringLiteral("! ");
        case EntryKind::Holiday:
            return QStringLiteral("# ");
        case EntryKind::Project:
            return form.offset + u' ';
        case EntryKind::Period:
            return u'$' + form.offset + u' ';
        case EntryKind::Cycle: {
            const std::optional<qint32> count = readInt32(form.offset);
            refusal = !count ? u"ErrOffset" : *count == 0 ? u"ErrNoZero" : QStringView();
            if (!refusal.isEmpty()) {
                focus = EntryFocus::Offset;
                return {};
            }
            // The cycle has no sign: -7 and +7 both repeat every 7 days.
            return u'*' + QString::number(std::llabs(qlonglong(*count))) + u' ';
        }
        case EntryKind::Monthly:
            return u'%' + QString::number(form.week + 1) + QChar(u'A' + form.interval) +
                   QString::number(form.weekday + 1) + u' ';
        case EntryKind::VariableDef:
            return QStringLiteral("=");
        case EntryKind::Yearly:
        default:
            return QStringLiteral(" ");
    }
}

}  // namespace

QString trimmedEntryField(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isTrimmed(text[begin]))
        ++begin;
    while (end > begin && isTrimmed(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin).toString();
}

EntryOutcome composeEntryLine(EntryForm form, DayNumber today)
{
    // The date is not trimmed: its blanks are the mask's empty positions.
    form.text = trimmedEntryField(form.text);
    form.offset = trimmedEntryField(form.offset);
    EntryOutcome outcome{form, {}, {}, EntryFocus::Unchanged};

    if (form.text.isEmpty() || holdsLineBreak(form.text))
        return refuse(outcome, u"ErrMText", EntryFocus::Text);

    const EntryKindInfo* kind = entryKindInfo(form.kind);
    QString line;
    if (form.dateVisible) {
        const QStringView date = form.date == EmptyDateField
                                     ? QStringView(u"ErrDText")
                                     : dateRefusal(form.date, kind && kind->lineNeedsYear, today);
        if (!date.isEmpty())
            return refuse(outcome, date, EntryFocus::Date);
        line = form.date;
    } else {
        if (form.kind == int(EntryKind::VariableDef))
            return refuse(outcome, u"ErrVar", EntryFocus::Unchanged);
        line = form.variable;
    }

    if (kindUsesOffset(form.kind) && form.offset.isEmpty())
        return refuse(outcome, u"ErrOffset", EntryFocus::Unchanged);
    // Kinds 3 and 4 write the offset as typed: it must not break the line.
    if (kindUsesOffset(form.kind) && holdsLineBreak(form.offset))
        return refuse(outcome, u"ErrOffset", EntryFocus::Offset);
    if (!form.offset.startsWith(u'+') && !form.offset.startsWith(u'-'))
        form.offset.prepend(u'+');
    outcome.form = form;

    QStringView refusal;
    EntryFocus focus = EntryFocus::Unchanged;
    const QString part = kindPart(form, refusal, focus);
    if (!refusal.isEmpty())
        return refuse(outcome, refusal, focus);
    line += part + form.text;

    if (form.time != EmptyTimeField) {
        if (!timeRefusal(form.time).isEmpty())
            return refuse(outcome, u"ErrZeitangabe", EntryFocus::Time);
        line += TimeSuffixMarker.toString() + form.time;
    }
    outcome.line = line;
    return outcome;
}

}  // namespace pindor

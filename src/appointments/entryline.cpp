/*
 * Checks the new-appointment form and builds the one line an add appends to an appointment file.
 * composeEntryLine trims text and offset, then checks text, date or variable, offset and time in
 * that order and stops at the first refusal. refuse clears the line and records the message
 * identifier and where the focus goes. A passing form becomes the date or variable name,
 * kindPart's marker block, the text and an optional time suffix. textRefusal and offsetRefusal run
 * the same checks on their own.
 */
#include "entryline.h"

#include "appointmentline.h"
#include "entryfields.h"
#include "entrykinds.h"

#include <cstdlib>
#include <limits>
#include <optional>

namespace pindor {

namespace {

// A blank and every control character below it, such as tab, line feed and carriage return, count
// as trimmable.
bool isTrimmed(QChar c)
{
    return c.unicode() <= u' ';
}

// Every character is looked at, so a break in the middle of the text is found and not only one at
// its ends.
bool holdsLineBreak(QStringView text)
{
    for (QChar c : text) {
        if (c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            return true;
    }
    return false;
}

// A whole number as the offset field holds it: a sign or none, then decimal digits, within 32
// bits. Anything else would be read back as part of the text ("+abc" shows as "bc").
std::optional<qint32> readOffset(QStringView text)
{
    const bool negative = text.startsWith(u'-');
    if (negative || text.startsWith(u'+'))
        text = text.sliced(1);
    if (text.isEmpty())
        return std::nullopt;
    // The negative side reaches one further, so "-2147483648" fits. "+2147483648" passes the limit
    // at its last digit and is refused. Checking after each digit also keeps value from growing
    // past 64 bits.
    const qint64 limit = qint64(std::numeric_limits<qint32>::max()) + (negative ? 1 : 0);
    qint64 value = 0;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
        if (value > limit)
            return std::nullopt;
    }
    return qint32(negative ? -value : value);
}

bool kindUsesOffset(int kind)
{
    return kind == int(EntryKind::Project) || kind == int(EntryKind::Period) ||
           kind == int(EntryKind::Cycle);
}

// The outcome keeps the form as far as the add got; only its line is dropped.
EntryOutcome refuse(EntryOutcome outcome, QStringView id, EntryFocus focus)
{
    outcome.line.clear();
    outcome.refusal = id;
    outcome.focus = focus;
    return outcome;
}

// The marker block between the date and the text, for a form whose offset passed its check.
QString kindPart(const EntryForm& form)
{
    // A kind outside the enumeration, such as -1, falls to the default and gets the single blank
    // of a yearly entry. Monthly with week 2, interval 0 and weekday 6 gives "%3A7 ". A variable
    // definition gives "=" with no blank before the text.
    switch (EntryKind(form.kind)) {
        case EntryKind::Once:
            return QStringLiteral("! ");
        case EntryKind::Holiday:
            return QStringLiteral("# ");
        case EntryKind::Project:
            return form.offset + u' ';
        case EntryKind::Period:
            return u'$' + form.offset + u' ';
        case EntryKind::Cycle:
            // The cycle has no sign: -7 and +7 both repeat every 7 days.
            return u'*' +
                   QString::number(std::llabs(qlonglong(readOffset(form.offset).value_or(0)))) +
                   u' ';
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

QStringView textRefusal(QStringView text)
{
    // composeEntryLine passes text it has already trimmed, so there only a break between other
    // characters refuses it.
    return trimmedEntryField(text).isEmpty() || holdsLineBreak(text) ? QStringView(u"ErrMText")
                                                                     : QStringView();
}

QStringView offsetRefusal(int kind, QStringView offset)
{
    if (!kindUsesOffset(kind))
        return {};
    const std::optional<qint32> value = readOffset(trimmedEntryField(offset));
    if (!value)
        return u"ErrOffset";
    // A cycle of "+0" or "-0" is a whole number but is still refused.
    return kind == int(EntryKind::Cycle) && *value == 0 ? QStringView(u"ErrNoZero") : QStringView();
}

EntryOutcome composeEntryLine(EntryForm form, DayNumber today)
{
    // The date is not trimmed: its blanks are the mask's empty positions.
    form.text = trimmedEntryField(form.text);
    form.offset = trimmedEntryField(form.offset);
    EntryOutcome outcome{form, {}, {}, EntryFocus::Unchanged};

    if (!textRefusal(form.text).isEmpty())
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
        // A variable stands in for the date only for kinds that do not define one.
        if (form.kind == int(EntryKind::VariableDef))
            return refuse(outcome, u"ErrVar", EntryFocus::Unchanged);
        line = form.variable;
    }

    // An empty offset is refused here, before the sign is added, and the focus stays where it is.
    // One that is not a number is refused below and moves the focus to the offset field.
    if (kindUsesOffset(form.kind) && form.offset.isEmpty())
        return refuse(outcome, u"ErrOffset", EntryFocus::Unchanged);
    // Every kind's offset gets a sign, even where the line ignores it: "7" becomes "+7" and an
    // empty one "+".
    if (!form.offset.startsWith(u'+') && !form.offset.startsWith(u'-'))
        form.offset.prepend(u'+');
    // From here on, a refusal hands back the signed offset.
    outcome.form = form;
    if (const QStringView refusal = offsetRefusal(form.kind, form.offset); !refusal.isEmpty())
        return refuse(outcome, refusal, EntryFocus::Offset);
    line += kindPart(form) + form.text;

    // Only a time that differs from the mask's empty form is checked and appended.
    if (form.time != EmptyTimeField) {
        if (!timeRefusal(form.time).isEmpty())
            return refuse(outcome, u"ErrZeitangabe", EntryFocus::Time);
        line += TimeSuffixMarker.toString() + form.time;
    }
    outcome.line = line;
    return outcome;
}

}  // namespace pindor

/*
 * Reads one appointment line. kind() classifies it, and readAppointmentLine strips a "USE="
 * prefix, cuts the time suffix, fills a leading variable reference, then tries an include before a
 * date line.
 */
#include "linereader.h"

namespace pindor {

LineReading::Kind LineReading::kind() const
{
    if (load)
        return Kind::Load;
    if (!dateLine)
        return Kind::Comment;
    return dateLine->kind == LineKind::Variable ? Kind::Variable : Kind::Dated;
}

LineReading readAppointmentLine(QStringView line, const VariableTable& variables, UseDirective use)
{
    LineReading reading;
    reading.usePath = useDirectivePath(line);
    if (reading.usePath) {
        // Under Ignore the reading stops with only usePath set, which kind() reports as Comment.
        if (use == UseDirective::Ignore)
            return reading;
        line = line.sliced(QStringView(u"USE=").size());
    }
    reading.time = cutTimeSuffix(line);
    reading.entry_ = line;
    reading.withDate_ = replaceVariableReference(line, variables);
    const QStringView entry = reading.entry();
    reading.load = loadDirective(entry);
    if (!reading.load)
        reading.dateLine = parseDateLine(entry);
    return reading;
}

}  // namespace pindor

#include "itemsprinter.h"

#include "calendar/dates.h"

namespace pindor {

void printItems(const std::vector<TListenItem>& items, QTextStream& out)
{
    for (const TListenItem& item : items) {
        out << qdateFromDayNumber(item.Datum.day()).toString(Qt::ISODate) << '\t'
            << QStringLiteral("%1:%2")
                   .arg(item.Datum.hour(), 2, 10, QChar(u'0'))
                   .arg(item.Datum.minute(), 2, 10, QChar(u'0'))
            << '\t' << item.ID << '\t'
            << QStringLiteral("0x") +
                   QString::number(item.MType.bits(), 16).rightJustified(2, u'0').toUpper()
            << '\t' << item.IDat << '\n';
    }
}

}  // namespace pindor

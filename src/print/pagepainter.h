#pragma once

#include "print/listpages.h"
#include "print/monthpage.h"
#include "print/printjob.h"

#include <QRectF>

class QPainter;

namespace pindor {

// The one painter of printed pages: the printer and the PDF get the same drawing. Coordinates
// are points (1/72 inch) from the top-left corner of the page's printable area, `page`.

// A month page: the title, a grid of weeks with their ISO numbers and the days Mo to So, each
// day's number, holidays and entries; Sundays and holidays set apart by a shaded cell and an
// inverted day number, which a black-and-white printer keeps; a footer with the day printed.
void paintMonthPage(QPainter& painter, const QRectF& page, const MonthPage& month,
                    const PrintColors& colors);

// How many list lines fit on a page of the list.
int listLinesPerPage(const QRectF& page);
// Page `number` (from 1) of `count` of the list.
void paintListPage(QPainter& painter, const QRectF& page, const ListDocument& list,
                   const ListPage& lines, int number, int count, const PrintColors& colors);

}  // namespace pindor

#pragma once

// Where a day of the shown month lies on a calendar control.

#include "calendar/markcalendar.h"

#include <gtest/gtest.h>
#include <QRect>

namespace pindor::testing_support {

// The cell of day `day` of the shown month; empty (and a failure) when the month has no such day.
inline QRect cellOfDay(const TMarkCalendar& calendar, int day)
{
    for (int row = 1; row < MonthLayout::RowCount; ++row) {
        for (int col = 1; col < MonthLayout::ColCount; ++col) {
            if (calendar.CellCaption(col, row) == QString::number(day))
                return calendar.cellRect(col, row);
        }
    }
    ADD_FAILURE() << "day " << day << " is not shown";
    return {};
}

}  // namespace pindor::testing_support

/*
 * Holds the window's shown date and its month offset from today as separate state. setDate clamps
 * to MinDay..MaxDay and always emits dateChanged. setMonthOffset clamps to ±lookup and, only on a
 * real change, emits monthOffsetChanged before moving the date to the 1st of the shifted month.
 */
#include "window/datenavigator.h"

#include "calendar/clock.h"
#include "calendar/dates.h"
#include "window/navigation.h"

#include <algorithm>

namespace pindor {

DateNavigator::DateNavigator(const Clock& clock, QObject* parent)
    : QObject(parent), clock_(clock), date_(clock.today())
{}

DayNumber DateNavigator::today() const
{
    return clock_.today();
}

void DateNavigator::setDate(DayNumber date)
{
    date_ = std::clamp(date, MinDay, MaxDay);
    emit dateChanged(date_);
}

void DateNavigator::setLookup(int lookup)
{
    lookup_ = std::max(lookup, 0);
    // Re-applies the current offset so that a narrowed range pulls it to its nearer end; an offset
    // still inside changes nothing.
    setMonthOffset(offset_);
}

void DateNavigator::setMonthOffset(int offset)
{
    offset = std::clamp(offset, -lookup_, lookup_);
    if (offset == offset_)
        return;
    offset_ = offset;
    emit monthOffsetChanged(offset_);
    // The day within the calendar's years first, as the calendar keeps it, then its 1st.
    const DayNumber day = std::clamp(addMonthsClamped(clock_.today(), offset_), MinDay, MaxDay);
    const YearMonthDay target = toYmd(day);
    setDate(dayNumber(target.year, target.month, 1));
}

bool DateNavigator::stepMonth(int delta)
{
    const int target = offset_ + delta;
    if (target < -lookup_ || target > lookup_)
        return false;
    setMonthOffset(target);
    return true;
}

void DateNavigator::chooseMonth(int month)
{
    setMonthOffset(offset_ + month - toYmd(date_).month);
}

void DateNavigator::chooseYear(int yearOffset)
{
    setMonthOffset(positionForYear(yearOffset, offset_));
}

void DateNavigator::returnToToday()
{
    // Written directly rather than through setMonthOffset, which would move the date to the 1st of
    // the month instead of today itself.
    if (offset_ != 0) {
        offset_ = 0;
        emit monthOffsetChanged(offset_);
    }
    setDate(clock_.today());
}

}  // namespace pindor

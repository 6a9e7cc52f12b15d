#pragma once

#include "calendar/datetime.h"

#include <QObject>

namespace pindor {

class Clock;

// The date the window shows, and the month offset from today that the month navigation stands
// on (the track bar's position, within ±lookup months). The calendar, the track bar, the menus,
// the document's evaluations and the idle return all follow this one object: the controls
// report what the user did, and the date comes back to them through dateChanged.
//
// The offset is not derived from the date: a day picked in the calendar, even in another month,
// leaves the offset where it is, and the next month step counts from the offset.
class DateNavigator : public QObject {
    Q_OBJECT

  public:
    // `clock` must outlive the navigator. The date starts at today, the offset at 0, the range
    // at ±0 months until setLookup.
    explicit DateNavigator(const Clock& clock, QObject* parent = nullptr);

    DayNumber date() const { return date_; }
    DayNumber today() const;
    int monthOffset() const { return offset_; }
    int lookup() const { return lookup_; }

    // Shows `date` (kept within the calendar's years). The views are made again even when it is
    // the date already shown, as a day written into the calendar always was.
    void setDate(DayNumber date);

    // The range of ±lookup months; an offset outside it moves to its nearer end.
    void setLookup(int lookup);
    // The track bar's position: kept within the range; a new one shows the 1st of today's month
    // moved by it (the day clamped where the month is shorter, then day 1).
    void setMonthOffset(int offset);
    // One month back or forward; false at the end of the range, where nothing moves.
    bool stepMonth(int delta);
    // The month menu: `month` (1..12) of the year shown, counted from the month shown.
    void chooseMonth(int month);
    // The year menu: the year `yearOffset` years from today's, the months of the offset kept.
    void chooseYear(int yearOffset);
    // Back to today, offset 0.
    void returnToToday();

  signals:
    // A date was written: the views show it.
    void dateChanged(DayNumber date);
    void monthOffsetChanged(int offset);

  private:
    const Clock& clock_;
    DayNumber date_;
    int offset_ = 0;
    int lookup_ = 0;
};

}  // namespace pindor

#pragma once

#include "calendar/calendargrid.h"
#include "calendar/datetime.h"
#include "calendar/markcolors.h"
#include "calendar/marktype.h"
#include "calendar/monthlayout.h"
#include "calendar/tcolor.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <array>
#include <bitset>
#include <forward_list>

namespace pindor {

class Clock;

// One marked day: the kinds of appointments on day Day of the list's month in Year.
struct TMarkEntry {
    int Day = 0;
    int Year = 0;
    TMarkTypeSet MType;
};

// The month calendar: a week-number column and seven weekday columns from StartOfWeek on, one
// week per row, the selected date as the current cell and coloured marks on the days that
// carry appointments. Marks are kept per month of the year for every year, so a view of March
// finds the March marks of all years and paints those of the shown year (and makes the number
// bold for yearly appointments of any year).
class TMarkCalendar : public CalendarGrid {
    Q_OBJECT

  public:
    // Today comes from `clock`, which must outlive the calendar.
    explicit TMarkCalendar(const Clock& clock, QWidget* parent = nullptr);
    ~TMarkCalendar() override;

    // Marks. A month outside 1..12 is ignored; Day and Year are taken as given.
    virtual void SetMark(int Day, int Month, int Year, TMarkTypeSet MType);
    virtual void DelMarks();
    virtual void DelMonthMarks(int Month);
    // The marks of one month of the year, newest first; empty outside 1..12.
    const std::forward_list<TMarkEntry>& MarksOfMonth(int Month) const;
    // The marks a day of the shown month carries, as painted: every kind of the shown year, and
    // the yearly mark of any year.
    TMarkTypeSet MarksOfDay(int day) const;

    // 28 to 31; 0 for a month outside 1..12.
    virtual int MonthDays(int AYear, int AMonth) const;
    virtual int ShownMonthDays() const;
    virtual bool LeapYear(int AYear) const;
    static int IsoWeekNumber(DayNumber D);

    // "KW", weekday abbreviations, week numbers and day numbers; empty for blank cells.
    QString CellCaption(int ACol, int ARow) const;
    // The date of a day cell of the shown month.
    DayNumber DayOfCell(int ACol, int ARow) const;
    // The day of the shown month in a cell; 0 for headers and the blank cells around the month.
    int DayOfMonthInCell(int ACol, int ARow) const;
    int MonthOffset() const { return FMonthOffset; }

    // As large as its minimum size, or as its captions need in a larger font: a day number in
    // bold with room for the ring around it and the bars above and below it.
    QSize sizeHint() const override;

    // Recomputes the layout of the shown month, moves the current cell to the selected day
    // and repaints; never fires changed().
    virtual void UpdateCalendar();

    // The selected date. Writing it always fires changed(), even with the same date.
    DayNumber CalendarDate() const { return FDate; }
    void setCalendarDate(DayNumber value);

    // The elements of the selected date. A writer ignores values below 1, the value already
    // set, a Month above 12 and a Day beyond the shown month, and a date that does not exist
    // (31 -> April, 29 February -> a common year) leaves everything as it was. Otherwise it
    // clears UseCurrentDate and fires changed().
    int Day() const;
    int Month() const;
    int Year() const;
    void setDay(int value);
    void setMonth(int value);
    void setYear(int value);

    // Whole months forward or back; the day is kept where the target month has it, else it
    // becomes the month's last day. Fires changed().
    void StepMonth(int Delta);
    void NextMonth() { StepMonth(1); }
    void PrevMonth() { StepMonth(-1); }
    // 29 February steps to the 28th first.
    void NextYear();
    void PrevYear();

    // When set, the user cannot pick a cell; the program still moves the date.
    bool ReadOnly() const { return FReadOnly; }
    void setReadOnly(bool value) { FReadOnly = value; }
    // The weekday of the first day column.
    Weekday StartOfWeek() const { return FStartOfWeek; }
    void setStartOfWeek(Weekday value);
    // True while the date is today's as set at creation or here; setting it true goes to today.
    bool UseCurrentDate() const { return FUseCurrentDate; }
    void setUseCurrentDate(bool value);

    // Mark colours as 0x00BBGGRR. Setting one does not repaint: the caller repaints once after
    // setting all of them.
    quint32 ColorOnce() const { return FColorOnce; }
    quint32 ColorSession() const { return FColorSession; }
    quint32 ColorRepeat() const { return FColorRepeat; }
    quint32 ColorExternal() const { return FColorExternal; }
    quint32 ColorFeasts() const { return FColorFeasts; }
    void setColorOnce(quint32 value) { FColorOnce = value; }
    void setColorSession(quint32 value) { FColorSession = value; }
    void setColorRepeat(quint32 value) { FColorRepeat = value; }
    void setColorExternal(quint32 value) { FColorExternal = value; }
    void setColorFeasts(quint32 value) { FColorFeasts = value; }

  signals:
    // The selected date was written (OnChange).
    void changed();

  protected:
    virtual void DoChange();
    void DrawCell(int ACol, int ARow, const QRect& ARect, DrawState AState) override;
    bool SelectCell(int ACol, int ARow) override;
    void Click() override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

  private:
    // What the marks leave for the caption: its font and the brush it is drawn on.
    struct CaptionStyle {
        QFont font;
        QColor fill;
        QColor textColor;
        bool hollowBrush = false;
    };

    MonthLayout shownMonth() const;
    DayNumber today() const;
    void changeDate(int year, int month, int day);
    void fitCellsToClientSize();
    void announceSelectedDayOnce();
    bool showsMarks(const MonthLayout& layout, int ACol, int ARow, DrawState AState) const;
    const TMarkEntry* markOfShownYear(int day) const;
    bool markedYearly(int day) const;  // a yearly mark of any year on this day of the month
    void paintMarks(const QRect& ARect, int day, CaptionStyle& style);
    // A mark's colour, moved where needed to stand out from what it is drawn on.
    static QColor markColour(quint32 color, const QColor& background);
    void paintBar(const QRect& ARect, const QColor& color, int firstY);
    void paintRing(const QRect& ARect, const QColor& color);
    void paintCaption(const QRect& ARect, const QString& text, const CaptionStyle& style);

    const Clock& clock_;
    DayNumber FDate = 0;
    int FMonthOffset = 1;
    bool FReadOnly = false;
    Weekday FStartOfWeek = std::chrono::Sunday;
    bool FUpdating = false;
    bool FUseCurrentDate = true;
    // The selected date and cell that assistive technology was last told of.
    DayNumber announcedDate_ = 0;
    int announcedCell_ = -1;
    std::array<std::forward_list<TMarkEntry>, 12> MarkList;
    // Where each marked day of MarkList is, by month, so that setting a mark takes constant time
    // however many years are marked.
    std::array<QHash<quint64, TMarkEntry*>, 12> MarkIndex;
    // The days of each month that carry a yearly mark in some year, so that painting a cell does
    // not look through the marks of every year.
    static constexpr int MaxMarkedDay = 31;
    std::array<std::bitset<MaxMarkedDay + 1>, 12> DaysMarkedYearly;
    quint32 FColorOnce = DefaultColorOnce;
    quint32 FColorSession = DefaultColorSession;
    quint32 FColorRepeat = DefaultColorRepeat;
    quint32 FColorExternal = DefaultColorExternal;
    quint32 FColorFeasts = DefaultColorFeasts;
};

}  // namespace pindor

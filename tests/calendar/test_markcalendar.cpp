// TMarkCalendar as a real widget: the selected date and its writers, picking days with the
// mouse and the keyboard, and the marks as they appear on the painted control.
#include "calendar/calendaraccessible.h"
#include "calendar/dateformat.h"
#include "calendar/dates.h"
#include "calendar/markcalendar.h"
#include "support/calendarcells.h"
#include "support/manualclock.h"
#include "support/scaledrender.h"

#include <gtest/gtest.h>
#include "support/qtapplicationenvironment.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <array>
#include <functional>
#include <ostream>

using namespace pindor;

namespace {

// Shorthand for dayNumber that keeps the case tables short.
DayNumber date(int year, int month, int day)
{
    return dayNumber(year, month, day);
}

// The size of the calendar on the main window.
constexpr QSize CalendarSize(198, 171);

// Gives each test a shown, fixed-size calendar with weeks starting Monday and 13 March 2024
// selected, driven by a manual clock set to 9:00 on the same day.
class MarkCalendarTest : public testing::Test {
  protected:
    void SetUp() override
    {
        calendar.setFixedSize(CalendarSize);
        calendar.setStartOfWeek(std::chrono::Monday);
        calendar.setCalendarDate(date(2024, 3, 13));  // a Wednesday; 1 March is a Friday
        calendar.show();
        // Mouse events and grabs need a mapped, painted window; without this wait, clicks and
        // pixel checks could hit an unexposed widget.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&calendar));
    }

    // Delegates to the shared support helper so every test locates day cells the same way.
    QRect cellOfDay(int day) const { return testing_support::cellOfDay(calendar, day); }

    void clickAt(const QRect& cell)
    {
        QTest::mouseClick(&calendar, Qt::LeftButton, {}, cell.center());
    }

    // Converting to RGB32 gives pixel() one layout whatever the grab's format, so pixel values can
    // be compared directly.
    QImage shot() { return calendar.grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // The clock is declared before the calendar, so it is built first and already exists when the
    // calendar is constructed with it.
    ManualClock clock{DateTime::fromDay(date(2024, 3, 13), 9 * 60)};
    TMarkCalendar calendar{clock};
};

// Compares only the low 24 colour bits, ignoring alpha.
bool sameRgb(QRgb pixel, const QColor& color)
{
    return (pixel & 0xFFFFFF) == (color.rgb() & 0xFFFFFF);
}

// QRect's right() and bottom() are inclusive, so the loops cover every pixel of the area; the scan
// stops at the first match.
bool containsColor(const QImage& image, const QRect& area, const QColor& color)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (sameRgb(image.pixel(x, y), color))
                return true;
        }
    }
    return false;
}

// True only if every pixel from left to right inclusive matches; an empty range (left > right)
// yields true.
bool rowHasColor(const QImage& image, int y, int left, int right, const QColor& color)
{
    for (int x = left; x <= right; ++x) {
        if (!sameRgb(image.pixel(x, y), color))
            return false;
    }
    return true;
}

// How much dark paint a cell carries; a bold number carries more.
long ink(const QImage& image, const QRect& area)
{
    // White adds 0 and black adds 255 per pixel, so the sum grows with the amount and darkness of
    // the paint.
    long sum = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            sum += 255 - qGray(image.pixel(x, y));
    }
    return sum;
}

}  // namespace

// --- layout and geometry ---

TEST_F(MarkCalendarTest, CellsFillTheClientAreaWithTheWidestColumnForWeeks)
{
    // The grid has eight columns (week numbers, then seven days) and seven rows (headings, then
    // six weeks); cellRect(7, 6) is the bottom-right cell.
    const QRect client = calendar.contentsRect();
    const QRect lastCell = calendar.cellRect(7, 6);
    EXPECT_EQ(calendar.cellRect(0, 0).topLeft(), client.topLeft());
    EXPECT_EQ(lastCell.right(), client.right());
    EXPECT_LE(lastCell.bottom(), client.bottom());
    // Rows share an integer height, so up to six pixels can be left below the last of the seven
    // rows.
    EXPECT_GT(lastCell.bottom(), client.bottom() - 7);  // what the row height leaves over
    EXPECT_GE(calendar.colWidth(0), calendar.colWidth(1));
    // The week column takes whatever width the seven equal day columns leave over, which is less
    // than one pixel per column.
    EXPECT_LT(calendar.colWidth(0), calendar.colWidth(1) + 8);
    for (int col = 2; col < 8; ++col)
        EXPECT_EQ(calendar.colWidth(col), calendar.colWidth(1));
}

TEST_F(MarkCalendarTest, SelectedDayIsTheCurrentCellInEveryLayout)
{
    // offset is MonthOffset(); col and row locate the current cell. Every case fits day =
    // 7·(row−1) + col + offset − 1, e.g. 30 September: 7·5 + 1 − 5 − 1 = 30.
    struct Case {
        DayNumber date;
        Weekday startOfWeek;
        int offset, col, row;
    };
    using std::chrono::Monday, std::chrono::Sunday;
    const Case cases[] = {
        {date(2024, 4, 1), Monday, 1, 1, 1},   // the 1st on the start of the week
        {date(2024, 9, 1), Monday, -5, 7, 1},  // the 1st on the day before
        {date(2024, 9, 30), Monday, -5, 1, 6}, {date(2024, 12, 31), Monday, -5, 2, 6},  // six rows
        {date(2024, 3, 13), Sunday, -4, 4, 3},
    };
    for (const Case& c : cases) {
        calendar.setStartOfWeek(c.startOfWeek);
        calendar.setCalendarDate(c.date);
        // The date is added to each failure message so the failing case can be identified.
        EXPECT_EQ(calendar.MonthOffset(), c.offset) << shortDate(c.date).toStdString();
        EXPECT_EQ(calendar.currentCol(), c.col) << shortDate(c.date).toStdString();
        EXPECT_EQ(calendar.currentRow(), c.row) << shortDate(c.date).toStdString();
    }
}

TEST_F(MarkCalendarTest, WeekNumbersAndHeadings)
{
    // 1 January 2021 is a Friday in ISO week 53, so the first week row is labelled 53 and its
    // fifth column holds the 1st.
    calendar.setCalendarDate(date(2021, 1, 15));
    EXPECT_EQ(calendar.CellCaption(0, 0), "KW");
    EXPECT_EQ(calendar.CellCaption(1, 0), "Mo");
    EXPECT_EQ(calendar.CellCaption(7, 0), "So");
    EXPECT_EQ(calendar.CellCaption(0, 1), "53");
    EXPECT_EQ(calendar.CellCaption(5, 1), "1");

    calendar.setCalendarDate(date(2014, 12, 29));
    // The week column follows ISO numbering into the next year: the row of 29 December 2014 is
    // week 1.
    EXPECT_EQ(calendar.CellCaption(0, calendar.currentRow()), "1");
    EXPECT_EQ(calendar.IsoWeekNumber(date(2014, 12, 29)), 1);

    // The headings follow the start of the week, so Sunday moves to the first day column.
    calendar.setStartOfWeek(std::chrono::Sunday);
    EXPECT_EQ(calendar.CellCaption(1, 0), "So");
}

TEST_F(MarkCalendarTest, LeapYears)
{
    EXPECT_EQ(calendar.MonthDays(2000, 2), 29);
    EXPECT_EQ(calendar.MonthDays(2024, 2), 29);
    EXPECT_EQ(calendar.MonthDays(1900, 2), 28);
    EXPECT_EQ(calendar.MonthDays(2023, 2), 28);
    EXPECT_TRUE(calendar.LeapYear(2000));
    EXPECT_FALSE(calendar.LeapYear(1900));
    // ShownMonthDays counts the days of the month currently on display, so it follows
    // setCalendarDate.
    calendar.setCalendarDate(date(2024, 2, 10));
    EXPECT_EQ(calendar.ShownMonthDays(), 29);
    calendar.setCalendarDate(date(2023, 2, 10));
    EXPECT_EQ(calendar.ShownMonthDays(), 28);
}

// --- the selected date ---

TEST_F(MarkCalendarTest, MonthAndYearSteps)
{
    // std::function lets member function pointers and lambdas share one table; a member pointer is
    // invoked with the calendar as its object.
    struct Case {
        const char* name;
        DayNumber from;
        std::function<void(TMarkCalendar&)> step;
        DayNumber to;
    };
    // Month and year steps clamp the day to the target month's length, while 31 December plus one
    // month keeps the 31st.
    const Case cases[] = {
        {"next month from 31 January", date(2024, 1, 31), &TMarkCalendar::NextMonth,
         date(2024, 2, 29)},
        {"previous month from 31 March", date(2023, 3, 31), &TMarkCalendar::PrevMonth,
         date(2023, 2, 28)},
        {"previous month into a leap February", date(2024, 3, 31), &TMarkCalendar::PrevMonth,
         date(2024, 2, 29)},
        {"next month over the year's end", date(2023, 12, 31), &TMarkCalendar::NextMonth,
         date(2024, 1, 31)},
        {"next year from 29 February", date(2024, 2, 29), &TMarkCalendar::NextYear,
         date(2025, 2, 28)},
        {"previous year from 29 February", date(2024, 2, 29), &TMarkCalendar::PrevYear,
         date(2023, 2, 28)},
        {"next year", date(2024, 6, 15), &TMarkCalendar::NextYear, date(2025, 6, 15)},
        {"two months", date(2024, 5, 31), [](TMarkCalendar& c) { c.StepMonth(2); },
         date(2024, 7, 31)},
    };
    for (const Case& c : cases) {
        calendar.setCalendarDate(c.from);
        QSignalSpy changed(&calendar, &TMarkCalendar::changed);
        c.step(calendar);
        EXPECT_EQ(calendar.CalendarDate(), c.to) << c.name;
        // At least one changed signal is required; more than one is tolerated.
        EXPECT_GE(changed.count(), 1) << c.name;
    }
}

TEST_F(MarkCalendarTest, CalendarDateFiresEvenWhenEqual)
{
    QSignalSpy changed(&calendar, &TMarkCalendar::changed);
    // Writing the date already selected still emits exactly one changed signal.
    calendar.setCalendarDate(calendar.CalendarDate());
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(MarkCalendarTest, DateElementWritersChangeOnlyRealDates)
{
    struct Case {
        const char* name;
        DayNumber from;
        std::function<void(TMarkCalendar&)> write;
        DayNumber to;  // equal to `from`: nothing happens, no event
    };
    // Each writer only changes the date when the result is a real date; the setters do not clamp,
    // so 31 March with month 4 stays put, unlike NextMonth.
    const Case cases[] = {
        {"same day", date(2024, 3, 13), [](TMarkCalendar& c) { c.setDay(13); }, date(2024, 3, 13)},
        {"day 0", date(2024, 3, 13), [](TMarkCalendar& c) { c.setDay(0); }, date(2024, 3, 13)},
        {"day 32", date(2024, 3, 13), [](TMarkCalendar& c) { c.setDay(32); }, date(2024, 3, 13)},
        {"30 February", date(2024, 2, 13), [](TMarkCalendar& c) { c.setDay(30); },
         date(2024, 2, 13)},
        {"another day", date(2024, 3, 13), [](TMarkCalendar& c) { c.setDay(14); },
         date(2024, 3, 14)},
        {"31 April", date(2024, 3, 31), [](TMarkCalendar& c) { c.setMonth(4); }, date(2024, 3, 31)},
        {"month 13", date(2024, 3, 13), [](TMarkCalendar& c) { c.setMonth(13); },
         date(2024, 3, 13)},
        {"same month", date(2024, 3, 13), [](TMarkCalendar& c) { c.setMonth(3); },
         date(2024, 3, 13)},
        {"another month", date(2024, 3, 30), [](TMarkCalendar& c) { c.setMonth(4); },
         date(2024, 4, 30)},
        {"29 February 2023", date(2024, 2, 29), [](TMarkCalendar& c) { c.setYear(2023); },
         date(2024, 2, 29)},
        {"year 0", date(2024, 3, 13), [](TMarkCalendar& c) { c.setYear(0); }, date(2024, 3, 13)},
        {"year 10000", date(2024, 3, 13), [](TMarkCalendar& c) { c.setYear(10000); },
         date(2024, 3, 13)},
        {"another year", date(2024, 3, 13), [](TMarkCalendar& c) { c.setYear(2025); },
         date(2025, 3, 13)},
    };
    for (const Case& c : cases) {
        calendar.setCalendarDate(c.from);
        QSignalSpy changed(&calendar, &TMarkCalendar::changed);
        c.write(calendar);
        EXPECT_EQ(calendar.CalendarDate(), c.to) << c.name;
        // Exactly one event when the date moved, none when the write was refused or changed
        // nothing.
        EXPECT_EQ(changed.count(), c.to == c.from ? 0 : 1) << c.name;
    }
}

TEST_F(MarkCalendarTest, TodayFromTheClockUntilADateElementIsWritten)
{
    // A second clock and calendar, so the fixture's date writes do not affect UseCurrentDate.
    ManualClock otherClock(DateTime::fromDay(date(2030, 7, 4)));
    TMarkCalendar fresh(otherClock);
    EXPECT_EQ(fresh.CalendarDate(), date(2030, 7, 4));
    EXPECT_TRUE(fresh.UseCurrentDate());

    // Writing any date element stops the calendar from following the clock.
    fresh.setDay(5);
    EXPECT_FALSE(fresh.UseCurrentDate());

    // The clock moves on by almost a month before following is switched back on.
    otherClock.set(DateTime::fromDay(date(2030, 8, 1)));
    QSignalSpy changed(&fresh, &TMarkCalendar::changed);
    fresh.setUseCurrentDate(true);
    EXPECT_EQ(fresh.CalendarDate(), date(2030, 8, 1));
    // Returning to the clock's date moves the selection from 5 July to 1 August without a changed
    // signal.
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(MarkCalendarTest, StartOfWeekMovesTheLayoutWithoutAnEvent)
{
    QSignalSpy changed(&calendar, &TMarkCalendar::changed);
    // With Sunday first, 13 March moves from column 3 to column 4 but stays the current cell.
    calendar.setStartOfWeek(std::chrono::Sunday);
    EXPECT_EQ(calendar.CellCaption(calendar.currentCol(), calendar.currentRow()), "13");
    EXPECT_EQ(calendar.currentCol(), 4);
    // A value outside the seven weekdays is ignored and leaves Sunday as the start.
    calendar.setStartOfWeek(Weekday(8));  // no weekday: ignored
    EXPECT_EQ(calendar.StartOfWeek(), std::chrono::Sunday);
    EXPECT_EQ(changed.count(), 0);
}

// --- picking days ---

TEST_F(MarkCalendarTest, ClickOnADaySelectsIt)
{
    QSignalSpy changed(&calendar, &TMarkCalendar::changed);
    QSignalSpy clicked(&calendar, &TMarkCalendar::clicked);
    // Clicking a different day emits changed and clicked once each and stops following the clock.
    clickAt(cellOfDay(20));
    EXPECT_EQ(calendar.CalendarDate(), date(2024, 3, 20));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_FALSE(calendar.UseCurrentDate());
}

TEST_F(MarkCalendarTest, ClicksThatChangeNothing)
{
    // Each case clicks a cell that is no day or is already selected; nothing may change and the
    // current cell must stay on 13 March.
    struct Case {
        const char* name;
        int col, row;
    };
    // March 2024 with weeks from Monday: row 1 starts with four blank cells.
    const Case cases[] = {
        {"blank cell before the 1st", 1, 1},
        {"blank cell after the 31st", 2, 6},
        {"week number", 0, 2},
        {"heading", 3, 0},
        {"the selected day", 3, 3},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(calendar.CalendarDate(), date(2024, 3, 13)) << c.name;
        QSignalSpy changed(&calendar, &TMarkCalendar::changed);
        clickAt(calendar.cellRect(c.col, c.row));
        EXPECT_EQ(calendar.CalendarDate(), date(2024, 3, 13)) << c.name;
        EXPECT_EQ(changed.count(), 0) << c.name;
        EXPECT_EQ(calendar.currentCol(), 3) << c.name;
        EXPECT_EQ(calendar.currentRow(), 3) << c.name;
    }
}

TEST_F(MarkCalendarTest, DraggingPicksTheDayWhereTheButtonIsReleased)
{
    // Only the release position counts: pressed on the 20th and released on the 21st, the 21st is
    // picked.
    QTest::mousePress(&calendar, Qt::LeftButton, {}, cellOfDay(20).center());
    QTest::mouseMove(&calendar, cellOfDay(21).center());
    QTest::mouseRelease(&calendar, Qt::LeftButton, {}, cellOfDay(21).center());
    EXPECT_EQ(calendar.CalendarDate(), date(2024, 3, 21));

    // Released outside the control: nothing picked, the highlight stays on the selected day.
    QSignalSpy changed(&calendar, &TMarkCalendar::changed);
    QTest::mousePress(&calendar, Qt::LeftButton, {}, cellOfDay(27).center());
    // A release outside the widget picks nothing.
    QTest::mouseRelease(&calendar, Qt::LeftButton, {}, QPoint(-10, -10));
    EXPECT_EQ(calendar.CalendarDate(), date(2024, 3, 21));
    EXPECT_EQ(changed.count(), 0);
    // The current cell must return to the selected day rather than stay where the press began.
    EXPECT_EQ(calendar.CellCaption(calendar.currentCol(), calendar.currentRow()), "21");
}

TEST_F(MarkCalendarTest, ReadOnlyRefusesTheUserButNotTheProgram)
{
    // Read-only blocks mouse and keyboard input only; setCalendarDate still moves the selection
    // and the current cell.
    calendar.setReadOnly(true);
    QSignalSpy changed(&calendar, &TMarkCalendar::changed);
    clickAt(cellOfDay(20));
    QTest::keyClick(&calendar, Qt::Key_Right);
    EXPECT_EQ(calendar.CalendarDate(), date(2024, 3, 13));
    EXPECT_EQ(changed.count(), 0);

    calendar.setCalendarDate(date(2024, 3, 21));
    EXPECT_EQ(calendar.CellCaption(calendar.currentCol(), calendar.currentRow()), "21");
}

TEST_F(MarkCalendarTest, DoubleClickAnnouncesThePickedDay)
{
    QSignalSpy doubleClicked(&calendar, &TMarkCalendar::doubleClicked);
    const QPoint centre = cellOfDay(22).center();
    // The first click selects the 22nd, so the double click lands on the selected day and
    // announces it once.
    QTest::mouseClick(&calendar, Qt::LeftButton, {}, centre);
    QTest::mouseDClick(&calendar, Qt::LeftButton, {}, centre);
    EXPECT_EQ(doubleClicked.count(), 1);
    EXPECT_EQ(calendar.CalendarDate(), date(2024, 3, 22));
}

TEST_F(MarkCalendarTest, ArrowKeysMoveTheDay)
{
    struct Case {
        DayNumber from;
        Qt::Key key;
        DayNumber to;
    };
    // Arrow keys move one day or one week inside the grid and stop instead of leaving the month:
    // moves onto headings, blank cells, the week column or past column 7 leave the date unchanged.
    const Case cases[] = {
        {date(2024, 3, 13), Qt::Key_Right, date(2024, 3, 14)},
        {date(2024, 3, 13), Qt::Key_Left, date(2024, 3, 12)},
        {date(2024, 3, 13), Qt::Key_Down, date(2024, 3, 20)},
        {date(2024, 3, 13), Qt::Key_Up, date(2024, 3, 6)},
        {date(2024, 3, 1), Qt::Key_Up, date(2024, 3, 1)},       // the headings are no days
        {date(2024, 3, 1), Qt::Key_Left, date(2024, 3, 1)},     // a blank cell
        {date(2024, 3, 4), Qt::Key_Left, date(2024, 3, 4)},     // the week numbers
        {date(2024, 3, 31), Qt::Key_Right, date(2024, 3, 31)},  // the grid's edge
        {date(2024, 3, 29), Qt::Key_Down, date(2024, 3, 29)},   // a blank cell
    };
    for (const Case& c : cases) {
        calendar.setCalendarDate(c.from);
        QSignalSpy changed(&calendar, &TMarkCalendar::changed);
        QTest::keyClick(&calendar, c.key);
        // Both the start date and the key code go into the failure message.
        EXPECT_EQ(calendar.CalendarDate(), c.to) << shortDate(c.from).toStdString() << " " << c.key;
        EXPECT_EQ(changed.count(), c.to == c.from ? 0 : 1) << shortDate(c.from).toStdString();
    }
}

// --- marks ---

TEST_F(MarkCalendarTest, MarksOfOneDayAndYearShareAnEntry)
{
    // Marks on the same day and year merge into one entry whose type set holds both kinds, while
    // 2023 gets its own entry; months 13 and 0 are ignored.
    calendar.SetMark(20, 3, 2024, mtOnce);
    calendar.SetMark(20, 3, 2024, mtRepeat);
    calendar.SetMark(20, 3, 2023, mtAlways);
    calendar.SetMark(20, 13, 2024, mtOnce);  // no month: ignored
    calendar.SetMark(5, 0, 2024, mtOnce);

    const auto& march = calendar.MarksOfMonth(3);
    // The entries are counted by iterating from begin to end.
    ASSERT_EQ(std::distance(march.begin(), march.end()), 2);
    // The 2023 entry was added last and comes first, so new entries are put at the front.
    EXPECT_EQ(march.front().Year, 2023);  // the newest entry first
    EXPECT_EQ(std::next(march.begin())->MType, TMarkTypeSet(mtOnce) | mtRepeat);
    for (int month : {1, 2, 4, 12})
        EXPECT_TRUE(calendar.MarksOfMonth(month).empty());

    calendar.SetMark(1, 4, 2024, mtOnce);
    // DelMonthMarks empties one month only; DelMarks then clears the rest.
    calendar.DelMonthMarks(3);
    EXPECT_TRUE(calendar.MarksOfMonth(3).empty());
    EXPECT_FALSE(calendar.MarksOfMonth(4).empty());
    calendar.DelMarks();
    EXPECT_TRUE(calendar.MarksOfMonth(4).empty());
}

TEST(MarkColors, LowByteIsRed)
{
    // The low byte is red, the next green and the third blue: 0x00009933 gives red 0x33, green
    // 0x99 and blue 0.
    EXPECT_EQ(colorFromTColor(0x000000FF), QColor(255, 0, 0));
    EXPECT_EQ(colorFromTColor(0x00009933), QColor(0x33, 0x99, 0x00));
    EXPECT_EQ(colorFromTColor(0x0066FFFF), QColor(0xFF, 0xFF, 0x66));
}

class MarkPaintingTest : public MarkCalendarTest {
  protected:
    // Converts the calendar's colour properties into QColor for pixel comparisons.
    QColor once() const { return colorFromTColor(calendar.ColorOnce()); }
    QColor session() const { return colorFromTColor(calendar.ColorSession()); }
    QColor repeat() const { return colorFromTColor(calendar.ColorRepeat()); }
    QColor external() const { return colorFromTColor(calendar.ColorExternal()); }
    QColor feasts() const { return colorFromTColor(calendar.ColorFeasts()); }

    bool carriesAnyMark(const QImage& image, const QRect& cell) const
    {
        // A cell counts as marked if any pixel has any of the five mark colours.
        for (const QColor& color : {once(), session(), repeat(), external(), feasts()}) {
            if (containsColor(image, cell, color))
                return true;
        }
        return false;
    }
};

TEST_F(MarkPaintingTest, RingForAOneOffAppointment)
{
    // The low byte 0x80 becomes red, so the ring is painted in QColor(0x80, 0x40, 0x20).
    calendar.setColorOnce(0x00204080);  // red in the low byte
    calendar.SetMark(20, 3, 2024, mtOnce);
    const QImage image = shot();
    EXPECT_TRUE(containsColor(image, cellOfDay(20), QColor(0x80, 0x40, 0x20)));
    // The neighbouring unmarked day must carry no mark colour.
    EXPECT_FALSE(carriesAnyMark(image, cellOfDay(21)));
}

TEST_F(MarkPaintingTest, BarsAlongTheBottomAndTheTop)
{
    calendar.SetMark(21, 3, 2024, mtRepeat);
    calendar.SetMark(22, 3, 2024, mtSession);
    const QImage image = shot();

    const QRect bottomBar = cellOfDay(21);
    // A repeating mark paints the bottom four rows of the cell, leaving one pixel free at each
    // side.
    for (int y = bottomBar.bottom() - 3; y <= bottomBar.bottom(); ++y)
        EXPECT_TRUE(rowHasColor(image, y, bottomBar.left() + 1, bottomBar.right() - 1, repeat()))
            << y;
    // The row above the bar and the bottom corners must not carry the colour, which pins the bar's
    // height and inset.
    EXPECT_FALSE(sameRgb(image.pixel(bottomBar.left() + 1, bottomBar.bottom() - 4), repeat()));
    EXPECT_FALSE(sameRgb(image.pixel(bottomBar.left(), bottomBar.bottom()), repeat()));
    EXPECT_FALSE(sameRgb(image.pixel(bottomBar.right(), bottomBar.bottom()), repeat()));

    const QRect topBar = cellOfDay(22);
    // A session mark paints rows top+1 to top+4, with the top row and top+5 left free.
    for (int y = topBar.top() + 1; y <= topBar.top() + 4; ++y)
        EXPECT_TRUE(rowHasColor(image, y, topBar.left() + 1, topBar.right() - 1, session())) << y;
    EXPECT_FALSE(sameRgb(image.pixel(topBar.left() + 1, topBar.top()), session()));
    EXPECT_FALSE(sameRgb(image.pixel(topBar.left() + 1, topBar.top() + 5), session()));
}

TEST_F(MarkPaintingTest, TwoKindsOnOneDayPaintBoth)
{
    calendar.SetMark(25, 3, 2024, mtOnce);
    calendar.SetMark(25, 3, 2024, mtRepeat);
    const QImage image = shot();
    const QRect cell = cellOfDay(25);
    // The ring is present and the bar's left end is still visible under it in all four rows.
    EXPECT_TRUE(containsColor(image, cell, once()));
    // The ring lies over the middle of the bar; its ends stay visible.
    for (int y = cell.bottom() - 3; y <= cell.bottom(); ++y)
        EXPECT_TRUE(sameRgb(image.pixel(cell.left() + 1, y), repeat())) << y;
}

TEST_F(MarkPaintingTest, FillsForHolidaysAndLoadedInFiles)
{
    calendar.SetMark(26, 3, 2024, mtPublicHoliday);
    calendar.SetMark(27, 3, 2024, mtExternal);
    calendar.SetMark(28, 3, 2024, TMarkTypeSet(mtExternal) | mtPublicHoliday);
    const QImage image = shot();
    // Corner pixels show that a fill covers the whole cell, edges included.
    const auto corners = [](const QRect& r) {
        return std::array{r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()};
    };
    for (const QPoint& p : corners(cellOfDay(26)))
        EXPECT_TRUE(sameRgb(image.pixel(p), feasts()));
    for (const QPoint& p : corners(cellOfDay(27)))
        EXPECT_TRUE(sameRgb(image.pixel(p), external()));
    // The holiday's fill comes later and covers the other.
    for (const QPoint& p : corners(cellOfDay(28)))
        EXPECT_TRUE(sameRgb(image.pixel(p), feasts()));
    // No external colour may show through the holiday fill, so the later fill covers the earlier
    // one completely.
    EXPECT_FALSE(containsColor(image, cellOfDay(28), external()));
}

TEST_F(MarkPaintingTest, SelectedDayShowsNoMarks)
{
    // With all these marks on the selected day, only the highlight may be painted in its cell.
    const TMarkTypeSet everything = TMarkTypeSet::fromBits(0x7E);
    calendar.SetMark(13, 3, 2024, everything);
    const QImage image = shot();
    const QRect selected = cellOfDay(13);
    EXPECT_FALSE(carriesAnyMark(image, selected));
    // The sample point is two pixels inside the cell, away from its edge.
    EXPECT_TRUE(sameRgb(image.pixel(selected.topLeft() + QPoint(2, 2)),
                        calendar.palette().color(QPalette::Highlight)));

    calendar.setCalendarDate(date(2024, 3, 14));
    // Once the selection moves to the 14th, the marks of the 13th appear in the same cell.
    EXPECT_TRUE(carriesAnyMark(shot(), selected));
}

TEST_F(MarkPaintingTest, YearlyMarkOfAnotherYearOnlyMakesTheNumberBold)
{
    const QImage before = shot();
    // A yearly mark from another year shows no colours but makes the number bolder, which the ink
    // sum detects.
    calendar.SetMark(19, 3, 2023, TMarkTypeSet(mtAlways) | mtOnce | mtPublicHoliday);
    calendar.SetMark(18, 3, 2023, TMarkTypeSet(mtOnce) | mtExternal);
    const QImage after = shot();

    const QRect yearly = cellOfDay(19);
    EXPECT_FALSE(carriesAnyMark(after, yearly));
    EXPECT_GT(ink(after, yearly), ink(before, yearly));

    const QRect otherYear = cellOfDay(18);
    // A mark from another year without the yearly flag leaves the cell pixel-for-pixel unchanged.
    EXPECT_EQ(after.copy(otherYear), before.copy(otherYear));
}

TEST_F(MarkPaintingTest, WeekColumnInTheButtonColour)
{
    const QImage image = shot();
    const QColor button = calendar.palette().color(QPalette::Button);
    const QRect weekCell = calendar.cellRect(0, 2);
    EXPECT_TRUE(sameRgb(image.pixel(weekCell.topLeft()), button));
    // The week column keeps the button colour even in row 6, which holds no day, while a blank day
    // cell uses the base colour.
    EXPECT_TRUE(sameRgb(image.pixel(calendar.cellRect(0, 6).center()), button));  // no day in it
    EXPECT_TRUE(sameRgb(image.pixel(calendar.cellRect(1, 1).center()),
                        calendar.palette().color(QPalette::Base)));  // a blank day cell
}

// --- the frame at fractional scales ---

struct FrameCase {
    // Device pixels per logical pixel for the render.
    qreal ratio;
    int offset;  // the calendar's place in its window, in logical pixels
};

// Lets Google Test print a readable name for each parameter set.
void PrintTo(const FrameCase& c, std::ostream* out)
{
    *out << "scale " << c.ratio << " at " << c.offset;
}

// Runs the frame check once for each FrameCase instantiated below.
class CalendarFrameTest : public testing::TestWithParam<FrameCase> {};

// At 1.5 an odd place puts every edge between two device pixels; the frame stays whole there.
TEST_P(CalendarFrameTest, OutermostDevicePixelsCarryTheLineColour)
{
    const auto [ratio, offset] = GetParam();
    ManualClock clock{DateTime::fromDay(date(2024, 3, 13), 9 * 60)};
    QWidget window;
    // The window leaves the offset on both sides plus ten more pixels, so the calendar sits fully
    // inside it.
    window.resize(CalendarSize + QSize(2 * offset + 10, 2 * offset + 10));
    auto* calendar = new TMarkCalendar(clock, &window);
    calendar->setGeometry(QRect(QPoint(offset, offset), CalendarSize));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // Renders the whole window at the ratio and maps the calendar's geometry to device pixels.
    const QImage image = testing_support::renderAt(window, ratio);
    const QRect pixels = testing_support::devicePixelsAt(calendar->geometry(), ratio);
    // Lists the outermost device pixels that are not the Mid palette colour; the first five go
    // into the failure message.
    const QStringList wrong =
        testing_support::edgePixelsNotOf(image, pixels, calendar->palette().color(QPalette::Mid));
    EXPECT_TRUE(wrong.isEmpty()) << wrong.size() << " pixels off the line, among them "
                                 << wrong.mid(0, 5).join(u' ').toStdString();
}

// At 1.5, offsets 3 and 4 give edges at 4.5 and 6 device pixels, so both a split and a whole-pixel
// position are checked.
INSTANTIATE_TEST_SUITE_P(Scales, CalendarFrameTest,
                         testing::Values(FrameCase{1.0, 3}, FrameCase{1.5, 3}, FrameCase{1.5, 4},
                                         FrameCase{1.25, 5}, FrameCase{2.0, 3}));

// --- assistive technology ---

// An event as assistive technology receives it: its kind and the cell it names.
struct Announcement {
    // Whether the event reports focus or selection.
    QAccessible::Event type;
    // The cell's accessible name, which the tests expect to be the day number.
    QString name;
    // The cell's description, which the tests expect to be the long date.
    QString description;
    // Whether the cell reported itself selected when the event arrived.
    bool selected = false;
};

// Filled by recordAnnouncement and cleared in each AnnouncementTest SetUp.
std::vector<Announcement> announcements;

// Lets Google Test print an announcement as its kind and day.
void PrintTo(const Announcement& a, std::ostream* out)
{
    *out << (a.type == QAccessible::Focus ? "focus " : "selection ") << a.name.toStdString();
}

// The cell is looked up as the desktop's bridge looks it up: through the event.
void recordAnnouncement(QAccessibleEvent& event)
{
    QAccessibleInterface* cell = event.accessibleInterface();
    // ASSERT_TRUE in a void function only returns from this function; it fails when the event does
    // not name a table cell.
    ASSERT_TRUE(cell && cell->tableCellInterface());
    announcements.push_back({event.type(), cell->text(QAccessible::Name),
                             cell->text(QAccessible::Description), cell->state().selected});
}

class AnnouncementTest : public MarkCalendarTest {
  protected:
    void SetUp() override
    {
        MarkCalendarTest::SetUp();
        // The announcer is installed after the base SetUp and the list cleared, so each test
        // records only events it causes.
        setAccessibilityAnnouncer(recordAnnouncement);
        announcements.clear();
    }
    // Removes the announcer so later tests do not record into the shared list.
    void TearDown() override { setAccessibilityAnnouncer({}); }

    // The days named by the announcements of one kind, in order.
    static QStringList daysAnnounced(QAccessible::Event type)
    {
        QStringList days;
        for (const Announcement& a : announcements) {
            if (a.type == type)
                days << a.name;
        }
        return days;
    }

    // The long dates of the selected cells announced, in order.
    static QStringList datesSelected()
    {
        QStringList dates;
        for (const Announcement& a : announcements) {
            if (a.type == QAccessible::Selection && a.selected)
                dates << a.description;
        }
        return dates;
    }
};

TEST_F(AnnouncementTest, EveryNewDateSelectsTheCellOfItsDay)
{
    // A click on the 20th selects its cell and announces the long date.
    clickAt(cellOfDay(20));
    EXPECT_EQ(datesSelected(), QStringList{"Mittwoch, 20. März 2024"});

    // A month on the cell of the 20th is another one; a year on (2025) too.
    calendar.NextMonth();
    // Each step moves the 20th into another cell, so all three count as new selections.
    calendar.NextYear();
    calendar.setCalendarDate(date(2025, 5, 20));
    EXPECT_EQ(datesSelected(), (QStringList{"Mittwoch, 20. März 2024", "Samstag, 20. April 2024",
                                            "Sonntag, 20. April 2025", "Dienstag, 20. Mai 2025"}));
}

TEST_F(AnnouncementTest, TheSameDateAgainIsNoNewSelection)
{
    // Re-selecting the current date, clicking the selected day and restating Monday must announce
    // no selection.
    calendar.setCalendarDate(date(2024, 3, 13));
    clickAt(cellOfDay(13));
    calendar.setStartOfWeek(std::chrono::Monday);
    EXPECT_EQ(daysAnnounced(QAccessible::Selection), QStringList());
}

TEST_F(AnnouncementTest, ANewFirstDayOfTheWeekMovesTheSelectedCell)
{
    // With Sunday first, the 13th moves to another cell, which is announced as selected.
    calendar.setStartOfWeek(std::chrono::Sunday);
    EXPECT_EQ(daysAnnounced(QAccessible::Selection), QStringList{"13"});
}

TEST_F(AnnouncementTest, WithTheFocusTheSelectedDayIsTheFocusedOne)
{
    // Without focus, a new date is announced as a selection but never as focus.
    calendar.clearFocus();
    calendar.setCalendarDate(date(2024, 3, 14));
    EXPECT_EQ(daysAnnounced(QAccessible::Focus), QStringList());

    // Once focused, the selected 14th is expected as focus as well, and Key_Down then selects and
    // focuses the 21st.
    calendar.setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(calendar.hasFocus());
    QTest::keyClick(&calendar, Qt::Key_Down);
    EXPECT_EQ(daysAnnounced(QAccessible::Selection), (QStringList{"14", "21"}));
    EXPECT_EQ(daysAnnounced(QAccessible::Focus), (QStringList{"14", "21"}));
}

#include "markcalendar.h"

#include "calendar/calendaraccessible.h"
#include "calendar/clock.h"
#include "calendar/contrast.h"
#include "calendar/dates.h"

#include <QFontMetrics>
#include <QPainter>
#include <QScopedValueRollback>
#include <algorithm>

namespace pindor {

namespace {

const std::forward_list<TMarkEntry> NoMarks;

// Room between a day number and the ring around it, and between the number and the four-pixel
// bars above and below it.
constexpr int DayPaddingX = 5;
constexpr int DayPaddingY = 5;
// Room beside a heading ("KW", "Mo").
constexpr int HeadingPadding = 2;
// The widest day or week number.
const QString WidestNumber = QStringLiteral("88");

quint64 markKey(int year, int day)
{
    return quint64(quint32(year)) << 32 | quint32(day);
}

bool isMonth(int month)
{
    return month >= 1 && month <= 12;
}

}  // namespace

TMarkCalendar::TMarkCalendar(const Clock& clock, QWidget* parent)
    : CalendarGrid(MonthLayout::ColCount, MonthLayout::RowCount, 1, parent), clock_(clock)
{
    installCalendarAccessibility();
    FDate = today();
    fitCellsToClientSize();
    UpdateCalendar();
}

TMarkCalendar::~TMarkCalendar()
{
    DelMarks();
}

DayNumber TMarkCalendar::today() const
{
    return clock_.today();
}

// --- marks ---

void TMarkCalendar::SetMark(int Day, int Month, int Year, TMarkTypeSet MType)
{
    if (!isMonth(Month))
        return;
    const std::size_t month = std::size_t(Month - 1);
    if (MType.contains(mtAlways) && Day >= 0 && Day <= MaxMarkedDay)
        DaysMarkedYearly[month].set(std::size_t(Day));
    TMarkEntry*& entry = MarkIndex[month][markKey(Year, Day)];
    if (entry) {
        entry->MType |= MType;
        return;
    }
    MarkList[month].push_front(TMarkEntry{Day, Year, MType});
    entry = &MarkList[month].front();
}

void TMarkCalendar::DelMarks()
{
    for (int month = 1; month <= 12; ++month)
        DelMonthMarks(month);
}

void TMarkCalendar::DelMonthMarks(int Month)
{
    if (!isMonth(Month))
        return;
    MarkList[std::size_t(Month - 1)].clear();
    MarkIndex[std::size_t(Month - 1)].clear();
    DaysMarkedYearly[std::size_t(Month - 1)].reset();
}

const std::forward_list<TMarkEntry>& TMarkCalendar::MarksOfMonth(int Month) const
{
    return isMonth(Month) ? MarkList[std::size_t(Month - 1)] : NoMarks;
}

const TMarkEntry* TMarkCalendar::markOfShownYear(int day) const
{
    if (!isMonth(Month()))
        return nullptr;
    return MarkIndex[std::size_t(Month() - 1)].value(markKey(Year(), day), nullptr);
}

bool TMarkCalendar::markedYearly(int day) const
{
    if (!isMonth(Month()) || day < 0 || day > MaxMarkedDay)
        return false;
    return DaysMarkedYearly[std::size_t(Month() - 1)].test(std::size_t(day));
}

TMarkTypeSet TMarkCalendar::MarksOfDay(int day) const
{
    TMarkTypeSet marks;
    if (const TMarkEntry* entry = markOfShownYear(day))
        marks = entry->MType;
    if (markedYearly(day))
        marks |= mtAlways;
    return marks;
}

// --- layout ---

int TMarkCalendar::MonthDays(int AYear, int AMonth) const
{
    return daysInMonth(AYear, AMonth);
}

int TMarkCalendar::ShownMonthDays() const
{
    return MonthDays(Year(), Month());
}

bool TMarkCalendar::LeapYear(int AYear) const
{
    return isLeapYear(AYear);
}

int TMarkCalendar::IsoWeekNumber(DayNumber D)
{
    return isoWeekNumber(D);
}

MonthLayout TMarkCalendar::shownMonth() const
{
    return MonthLayout(Year(), Month(), FStartOfWeek);
}

QString TMarkCalendar::CellCaption(int ACol, int ARow) const
{
    return shownMonth().cellCaption(ACol, ARow);
}

DayNumber TMarkCalendar::DayOfCell(int ACol, int ARow) const
{
    return dayNumber(Year(), Month(), 1) + shownMonth().dayAt(ACol, ARow) - 1;
}

int TMarkCalendar::DayOfMonthInCell(int ACol, int ARow) const
{
    const MonthLayout layout = shownMonth();
    return layout.holdsDay(ACol, ARow) ? layout.dayAt(ACol, ARow) : 0;
}

void TMarkCalendar::UpdateCalendar()
{
    const QScopedValueRollback<bool> updating(FUpdating, true);
    const MonthLayout layout = shownMonth();
    FMonthOffset = layout.monthOffset();
    setCurrentCell(layout.columnOf(Day()), layout.rowOf(Day()));
    update();
    announceSelectedDayOnce();
}

// A month step can keep the cell and a change of the week's first day the date: either is a
// new selection. A hidden calendar has no one to tell; once shown, it is read as it is.
void TMarkCalendar::announceSelectedDayOnce()
{
    const int cell = cellIndex(currentCol(), currentRow());
    if (FDate == announcedDate_ && cell == announcedCell_)
        return;
    announcedDate_ = FDate;
    announcedCell_ = cell;
    if (isVisible())
        announceSelectedDay(*this);
}

void TMarkCalendar::focusInEvent(QFocusEvent* event)
{
    CalendarGrid::focusInEvent(event);
    announceFocusedDay(*this);
}

// --- the selected date ---

void TMarkCalendar::setCalendarDate(DayNumber value)
{
    FDate = std::clamp(value, MinDay, MaxDay);
    UpdateCalendar();
    DoChange();
}

int TMarkCalendar::Day() const
{
    return toYmd(FDate).day;
}

int TMarkCalendar::Month() const
{
    return toYmd(FDate).month;
}

int TMarkCalendar::Year() const
{
    return toYmd(FDate).year;
}

void TMarkCalendar::setDay(int value)
{
    if (value < 1 || value > ShownMonthDays() || value == Day())
        return;
    changeDate(Year(), Month(), value);
}

void TMarkCalendar::setMonth(int value)
{
    if (value < 1 || value > 12 || value == Month())
        return;
    changeDate(Year(), value, Day());
}

void TMarkCalendar::setYear(int value)
{
    if (value < 1 || value == Year())
        return;
    changeDate(value, Month(), Day());
}

void TMarkCalendar::changeDate(int year, int month, int day)
{
    const auto date = validDayNumber(year, month, day);
    if (!date)
        return;  // 31 April or 29 February of a common year: keep the date
    FDate = *date;
    FUseCurrentDate = false;
    UpdateCalendar();
    DoChange();
}

void TMarkCalendar::StepMonth(int Delta)
{
    if (const auto target = stepMonthTarget(FDate, Delta))
        setCalendarDate(*target);
}

void TMarkCalendar::NextYear()
{
    if (LeapYear(Year()) && Month() == 2 && Day() == 29)
        setDay(28);
    setYear(Year() + 1);
}

void TMarkCalendar::PrevYear()
{
    if (LeapYear(Year()) && Month() == 2 && Day() == 29)
        setDay(28);
    setYear(Year() - 1);
}

void TMarkCalendar::setStartOfWeek(Weekday value)
{
    if (!value.ok() || value == FStartOfWeek)
        return;
    FStartOfWeek = value;
    UpdateCalendar();
}

void TMarkCalendar::setUseCurrentDate(bool value)
{
    if (value == FUseCurrentDate)
        return;
    FUseCurrentDate = value;
    if (!value)
        return;
    FDate = today();
    UpdateCalendar();
}

void TMarkCalendar::DoChange()
{
    emit changed();
}

// --- picking a day ---

bool TMarkCalendar::SelectCell(int ACol, int ARow)
{
    if (FReadOnly && !FUpdating)
        return false;
    if (!shownMonth().holdsDay(ACol, ARow))
        return false;
    return CalendarGrid::SelectCell(ACol, ARow);
}

void TMarkCalendar::Click()
{
    CalendarGrid::Click();
    const MonthLayout layout = shownMonth();
    if (layout.holdsDay(currentCol(), currentRow()))
        setDay(layout.dayAt(currentCol(), currentRow()));
}

QSize TMarkCalendar::sizeHint() const
{
    QFont bold = font();
    bold.setBold(true);
    const QFontMetrics dayMetrics(bold, this);
    int cellWidth = dayMetrics.horizontalAdvance(WidestNumber) + 2 * DayPaddingX;
    const MonthLayout layout = shownMonth();
    for (int col = 0; col < MonthLayout::ColCount; ++col) {
        cellWidth =
            std::max(cellWidth, fontMetrics().horizontalAdvance(layout.cellCaption(col, 0)) +
                                    2 * HeadingPadding);
    }
    const int cellHeight = dayMetrics.height() + 2 * DayPaddingY;
    const int frame = 2 * frameWidth();
    const int line = gridLineWidth();
    const QSize needed(
        MonthLayout::ColCount * cellWidth + (MonthLayout::ColCount - 1) * line + frame,
        MonthLayout::RowCount * cellHeight + (MonthLayout::RowCount - 1) * line + frame);
    return needed.expandedTo(minimumSize());
}

// The week column takes what the seven equal day columns leave, so the cells fill the client
// area exactly.
void TMarkCalendar::resizeEvent(QResizeEvent*)
{
    fitCellsToClientSize();
}

void TMarkCalendar::fitCellsToClientSize()
{
    const QSize client = contentsRect().size();
    const int line = gridLineWidth();
    setDefaultColWidth(std::max((client.width() - 7 * line) / 8, 0));
    setColWidth(0, std::max(client.width() - 7 * (defaultColWidth() + line), 0));
    setDefaultRowHeight(std::max((client.height() - 6 * line) / 7, 0));
}

// --- painting ---

void TMarkCalendar::DrawCell(int ACol, int ARow, const QRect& ARect, DrawState AState)
{
    const MonthLayout layout = shownMonth();
    const QString text = layout.cellCaption(ACol, ARow);
    CaptionStyle style{canvas().font(), canvas().brush().color(), canvas().pen().color()};
    style.font.setBold(false);
    style.font.setItalic(false);
    style.font.setUnderline(false);
    if (showsMarks(layout, ACol, ARow, AState))
        paintMarks(ARect, layout.dayAt(ACol, ARow), style);
    if (ARow >= 1 && ACol == 0) {
        style.fill = palette().color(QPalette::Button);
        style.hollowBrush = false;
    }
    paintCaption(ARect, text, style);
}

// The selected cell keeps the plain highlight.
bool TMarkCalendar::showsMarks(const MonthLayout& layout, int ACol, int ARow,
                               DrawState AState) const
{
    return !(AState & Selected) && layout.holdsDay(ACol, ARow) && !MarksOfMonth(Month()).empty();
}

// In this order, so a later fill covers an earlier one and the bars and the ring lie on top
// of the fills: a holiday from a loaded-in file ends grey, italic and underlined. The bars and
// the ring stand out from the fill they lie on (or the cell's own colour), in any palette.
void TMarkCalendar::paintMarks(const QRect& ARect, int day, CaptionStyle& style)
{
    const TMarkTypeSet kinds = MarksOfDay(day);
    if (kinds.contains(mtAlways))
        style.font.setBold(true);  // yearly: every year
    if (kinds.contains(mtExternal)) {
        style.fill = colorFromTColor(FColorExternal);
        canvas().fillRect(ARect, style.fill);
        if (kinds.contains(mtPublicHoliday))
            style.font.setItalic(true);
    }
    if (kinds.contains(mtPublicHoliday)) {
        style.font.setUnderline(true);
        style.fill = colorFromTColor(FColorFeasts);
        canvas().fillRect(ARect, style.fill);
    }
    if (kinds.contains(mtRepeat)) {
        paintBar(ARect, markColour(FColorRepeat, style.fill), ARect.bottom() - 3);
        style.hollowBrush = true;
    }
    if (kinds.contains(mtSession)) {
        paintBar(ARect, markColour(FColorSession, style.fill), ARect.top() + 1);
        style.hollowBrush = true;
    }
    if (kinds.contains(mtOnce)) {
        paintRing(ARect, markColour(FColorOnce, style.fill));
        style.hollowBrush = true;
    }
}

QColor TMarkCalendar::markColour(quint32 color, const QColor& background)
{
    return withContrast(colorFromTColor(color), background, VisibleContrast);
}

// Four one-pixel lines from firstY down, leaving one pixel free at each side.
void TMarkCalendar::paintBar(const QRect& ARect, const QColor& color, int firstY)
{
    QPainter& painter = canvas();
    painter.setPen(QPen(color, 1));
    painter.setBrush(Qt::NoBrush);
    for (int y = firstY; y < firstY + 4; ++y)
        painter.drawLine(ARect.left() + 1, y, ARect.right() - 1, y);
}

// A two-pixel ellipse inscribed in the cell.
void TMarkCalendar::paintRing(const QRect& ARect, const QColor& color)
{
    QPainter& painter = canvas();
    painter.setPen(QPen(color, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRectF(ARect).adjusted(1, 1, -1, -1));
}

// Centred; over the marks when they left a hollow brush, else on the cell filled anew. On a fill
// of the marks (or any fill the palette's text does not suit) the text takes black or white.
void TMarkCalendar::paintCaption(const QRect& ARect, const QString& text, const CaptionStyle& style)
{
    QPainter& painter = canvas();
    if (!style.hollowBrush)
        painter.fillRect(ARect, style.fill);
    if (text.isEmpty())
        return;
    const QFontMetrics metrics(style.font, this);
    const int x = ARect.left() + (ARect.width() - metrics.horizontalAdvance(text)) / 2;
    const int y = ARect.top() + (ARect.height() - metrics.height()) / 2;
    painter.setFont(style.font);
    painter.setPen(textColourOn(style.fill, style.textColor));
    painter.drawText(QPoint(x, y + metrics.ascent()), text);
}

}  // namespace pindor

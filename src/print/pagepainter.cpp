/*
 * Draws month pages and list pages from their prepared models with one QPainter working in points.
 * Each page function saves the painter, draws its title, body and footer, and restores it, so the
 * caller gets the painter back as it handed it over. A month page splits the area below the title
 * into a week-number column and a seven-column grid, and each day cell is clipped to itself. A
 * list page draws lines of fixed height, indented by depth, with a coloured bar in front of entry
 * lines. Fonts are pixel-sized and unhinted, so the widths measured here match the widths drawn.
 */
#include "print/pagepainter.h"

#include "calendar/tcolor.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

namespace pindor {

namespace {

// Sizes in points.
constexpr double TitleHeight = 30;
// The footer band at the bottom of every page; the grid and the list both stop above it.
constexpr double FooterHeight = 14;
constexpr double WeekdayRowHeight = 15;
constexpr double WeekColumnWidth = 22;
constexpr double CellPadding = 3;
constexpr double MarkWidth = 2.5;
constexpr double ListLineHeight = 13;
constexpr double ListIndent = 16;
constexpr double ListHeaderHeight = 36;

const QColor Ink(Qt::black);
const QColor Paper(Qt::white);
const QColor Shade(228, 228, 228);  // Sundays and holidays; grey on any printer
const QColor Rule(120, 120, 120);

QFont pageFont(int size, bool bold = false, bool italic = false)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    // Sizes are points on the page; the painter scales them to the device.
    font.setPixelSize(size);
    font.setBold(bold);
    font.setItalic(italic);
    // Widths measured here are the widths drawn at any resolution.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// The text cut to `width` with "…" where it is longer, on one line.
void drawLine(QPainter& painter, const QRectF& box, const QString& text,
              Qt::Alignment alignment = Qt::AlignLeft)
{
    // This measures with the painter's current font, so callers set the font before calling;
    // eliding works in the same units as the box.
    const QFontMetricsF metrics(painter.font());
    const QString shown = metrics.elidedText(text, Qt::ElideRight, box.width());
    painter.drawText(box, int(alignment | Qt::AlignVCenter | Qt::TextSingleLine), shown);
}

double lineHeight(const QFont& font)
{
    // One line's height in points for this font; it sizes the day-number box and counts how many
    // entry lines fit in a cell.
    return QFontMetricsF(font).height();
}

// The colour of the mark an entry of these kinds shows on the screen; none for yearly entries.
std::optional<QColor> markColor(TMarkTypeSet marks, const PrintColors& colors)
{
    // The checks run in this order, so an entry with several kinds takes the first match:
    // external, then once, repeat, session, and holiday last.
    if (marks.contains(mtExternal))
        return colorFromTColor(colors.external);
    if (marks.contains(mtOnce))
        return colorFromTColor(colors.once);
    if (marks.contains(mtRepeat))
        return colorFromTColor(colors.repeat);
    if (marks.contains(mtSession))
        return colorFromTColor(colors.session);
    if (marks.contains(mtPublicHoliday))
        return colorFromTColor(colors.feasts);
    return std::nullopt;
}

// The kinds a preview line's style bits stand for.
TMarkTypeSet marksOfStyle(std::uint8_t style)
{
    TMarkTypeSet marks;
    if (style & nsExternal)
        marks |= mtExternal;
    if (style & nsOnce)
        marks |= mtOnce;
    if (style & nsRepeat)
        marks |= mtRepeat;
    if (style & nsSession)
        marks |= mtSession;
    return marks;
}

// A narrow bar in the mark's colour before a line, outlined so that a light colour shows too.
void drawMark(QPainter& painter, const QRectF& line, TMarkTypeSet marks, const PrintColors& colors)
{
    const std::optional<QColor> colour = markColor(marks, colors);
    // No bar is drawn for an entry with no coloured kind, but callers still shift its text by the
    // bar's width, so all lines stay aligned.
    if (!colour)
        return;
    // Save and restore keep the thin pen and the fill brush from reaching the text drawn after the
    // bar.
    painter.save();
    painter.setPen(QPen(Rule, 0.3));
    painter.setBrush(*colour);
    // The one-point inset at the top and bottom keeps the bars of adjacent lines apart.
    painter.drawRect(QRectF(line.left(), line.top() + 1, MarkWidth, line.height() - 2));
    painter.restore();
}

void drawFooter(QPainter& painter, const QRectF& page, const QString& left, const QString& right)
{
    painter.setFont(pageFont(7));
    // The box starts 3 points below the top of the footer band. The left text is elided, while the
    // right text is drawn whole, aligned to the right edge of the same box.
    const QRectF box(page.left(), page.bottom() - FooterHeight + 3, page.width(), FooterHeight - 3);
    drawLine(painter, box, left);
    painter.drawText(box, int(Qt::AlignRight | Qt::AlignVCenter), right);
}

// ---- the month ----------------------------------------------------------------------------

struct MonthGrid {
    QRectF weekdays;  // the row of weekday names, right of the week column
    QRectF days;      // the week rows, right of the week column
    double columnWidth = 0;
    double rowHeight = 0;

    // Columns and rows count from 0 within the day area; the week column lies left of it.
    QRectF cell(int col, int row) const
    {
        return {days.left() + col * columnWidth, days.top() + row * rowHeight, columnWidth,
                rowHeight};
    }
    QRectF weekCell(int row) const
    {
        return {days.left() - WeekColumnWidth, days.top() + row * rowHeight, WeekColumnWidth,
                rowHeight};
    }
};

// Example: a page of 800 by 550 points with 5 weeks gives left 22 and top 30; the days area is 778
// wide and 550 - 14 - 30 - 15 = 491 high, so each column is about 111.1 and each row 98.2 points.
MonthGrid monthGrid(const QRectF& page, int weeks)
{
    MonthGrid grid;
    const double left = page.left() + WeekColumnWidth;
    const double top = page.top() + TitleHeight;
    grid.weekdays = QRectF(left, top, page.right() - left, WeekdayRowHeight);
    grid.days = QRectF(left, top + WeekdayRowHeight, grid.weekdays.width(),
                       page.bottom() - FooterHeight - top - WeekdayRowHeight);
    grid.columnWidth = grid.days.width() / 7;
    // std::max keeps a month with no weeks from dividing by zero.
    grid.rowHeight = grid.days.height() / std::max(weeks, 1);
    return grid;
}

// The day's number; inverted on Sundays and holidays. Returns its width.
double drawDayNumber(QPainter& painter, const QRectF& cell, const PrintedDay& day)
{
    const QFont font = pageFont(11, true);
    painter.setFont(font);
    const QString number = QString::number(day.day);
    const double height = lineHeight(font);
    // The box is 4 points wider than the digits, so an inverted box keeps a margin around them.
    // Starting 2 points left of the padding splits that margin evenly.
    const double width = QFontMetricsF(font).horizontalAdvance(number) + 4;
    const QRectF box(cell.left() + CellPadding - 2, cell.top() + CellPadding, width, height);
    // The box is filled black with a white pen; the pen goes back to black after the number so the
    // text drawn next is black.
    if (day.setApart()) {
        painter.fillRect(box, Ink);
        painter.setPen(Paper);
    }
    painter.drawText(box, int(Qt::AlignCenter), number);
    painter.setPen(Ink);
    return width;
}

// The lines under the day's number: holidays after the first, then the entries; when they do
// not all fit, the last line that fits says how many more there are.
void drawDayLines(QPainter& painter, const QRectF& area, const PrintedDay& day,
                  const PrintColors& colors)
{
    const QFont entryFont = pageFont(8);
    const QFont holidayFont = pageFont(8, true, true);
    const double height = lineHeight(entryFont);
    // The count of whole lines that fit; an area with zero or negative height gives 0.
    const int room = std::max(int(area.height() / height), 0);
    // drawDay writes the first holiday beside the day number, so only the remaining holidays take
    // lines here.
    const int extraHolidays = std::max(int(day.holidays.size()) - 1, 0);
    const int lines = extraHolidays + int(day.entries.size());
    // Example: with room 4 and 6 lines, 3 are shown and the fourth line reads "+3 weitere". When
    // all lines fit, no counter is drawn. With room 0, nothing is drawn.
    const int shown = lines <= room ? lines : std::max(room - 1, 0);
    for (int i = 0; i < shown; ++i) {
        const QRectF line(area.left(), area.top() + i * height, area.width(), height);
        // Line i shows holiday i + 1 while i is below extraHolidays; after that it shows entries
        // from index 0.
        if (i < extraHolidays) {
            painter.setFont(holidayFont);
            drawLine(painter, line, day.holidays[i + 1]);
            continue;
        }
        const PrintedEntry& entry = day.entries[std::size_t(i - extraHolidays)];
        drawMark(painter, line, entry.marks, colors);
        painter.setFont(entryFont);
        drawLine(painter, line.adjusted(MarkWidth + 1.5, 0, 0, 0), entry.line());
    }
    if (shown < lines && room > 0) {
        painter.setFont(pageFont(8, true));
        const QRectF line(area.left(), area.top() + shown * height, area.width(), height);
        drawLine(painter, line, QStringLiteral("+%1 weitere").arg(lines - shown));
    }
}

void drawDay(QPainter& painter, const QRectF& cell, const PrintedDay& day,
             const PrintColors& colors)
{
    // A blank cell stays unshaded and empty; the grid lines drawn afterwards still frame it.
    if (day.blank())
        return;
    painter.save();
    // Clipping keeps the shading, the inverted number and any overhanging text inside this cell.
    painter.setClipRect(cell);
    if (day.setApart())
        painter.fillRect(cell, Shade);
    const double numberWidth = drawDayNumber(painter, cell, day);
    // The height of the day-number font: the first holiday shares that row, and the entry lines
    // start one point below it.
    const double firstLine = lineHeight(pageFont(11, true));
    if (!day.holidays.isEmpty()) {
        painter.setFont(pageFont(8, true, true));
        // The first holiday starts 4 points right of the number box's right edge and runs to the
        // right padding.
        const double left = cell.left() + CellPadding + numberWidth + 2;
        drawLine(
            painter,
            QRectF(left, cell.top() + CellPadding, cell.right() - CellPadding - left, firstLine),
            day.holidays.front());
    }
    const QRectF area =
        cell.adjusted(CellPadding, CellPadding + firstLine + 1, -CellPadding, -CellPadding);
    drawDayLines(painter, area, day, colors);
    painter.restore();
}

void drawWeekdayRow(QPainter& painter, const MonthGrid& grid, const MonthPage& month)
{
    painter.setFont(pageFont(8, true));
    // "KW" heads the week-number column, left of the weekday names.
    drawLine(painter,
             QRectF(grid.weekdays.left() - WeekColumnWidth, grid.weekdays.top(), WeekColumnWidth,
                    WeekdayRowHeight),
             QStringLiteral("KW"), Qt::AlignHCenter);
    for (int col = 0; col < 7; ++col) {
        const QRectF box(grid.weekdays.left() + col * grid.columnWidth, grid.weekdays.top(),
                         grid.columnWidth, WeekdayRowHeight);
        // Column 6 is Sunday because the captions run Monday to Sunday, and only that caption is
        // inverted.
        const bool sunday = col == 6;
        if (sunday) {
            painter.fillRect(box, Ink);
            painter.setPen(Paper);
        }
        painter.drawText(box, int(Qt::AlignCenter), month.weekdays[std::size_t(col)]);
        painter.setPen(Ink);
    }
}

void drawGridLines(QPainter& painter, const MonthGrid& grid, int weeks)
{
    painter.save();
    painter.setPen(QPen(Rule, 0.5));
    const double left = grid.days.left() - WeekColumnWidth;
    // weeks + 1 horizontal rules span both the week column and the day area, from the top of the
    // first week to the bottom of the last.
    for (int row = 0; row <= weeks; ++row) {
        const double y = grid.days.top() + row * grid.rowHeight;
        painter.drawLine(QPointF(left, y), QPointF(grid.days.right(), y));
    }
    // The left edge of the week column; the vertical rules of the day columns come next.
    painter.drawLine(QPointF(left, grid.days.top()), QPointF(left, grid.days.bottom()));
    for (int col = 0; col <= 7; ++col) {
        const double x = grid.days.left() + col * grid.columnWidth;
        painter.drawLine(QPointF(x, grid.weekdays.top()), QPointF(x, grid.days.bottom()));
    }
    painter.restore();
}

}  // namespace

void paintMonthPage(QPainter& painter, const QRectF& page, const MonthPage& month,
                    const PrintColors& colors)
{
    painter.save();
    painter.setPen(Ink);
    painter.setFont(pageFont(18, true));
    // The title box is 6 points shorter than its band, leaving a gap above the weekday row.
    drawLine(painter, QRectF(page.left(), page.top(), page.width(), TitleHeight - 6), month.title);

    const int weeks = int(month.weeks.size());
    const MonthGrid grid = monthGrid(page, weeks);
    drawWeekdayRow(painter, grid, month);
    // Cells are painted before the grid lines, so the lines lie on top of the shading.
    for (int row = 0; row < weeks; ++row) {
        const PrintedWeek& week = month.weeks[std::size_t(row)];
        for (int col = 0; col < 7; ++col)
            drawDay(painter, grid.cell(col, row), week.days[std::size_t(col)], colors);
        painter.setFont(pageFont(8));
        const QRectF weekCell = grid.weekCell(row);
        // The ISO week number stands at the same height as the day numbers, one day-number line
        // tall and 3 points below the row's top.
        painter.drawText(QRectF(weekCell.left(), weekCell.top() + CellPadding, weekCell.width(),
                                lineHeight(pageFont(11, true))),
                         int(Qt::AlignCenter), QString::number(week.isoWeek));
    }
    drawGridLines(painter, grid, weeks);
    drawFooter(painter, page, month.footer, QStringLiteral("Pindor"));
    painter.restore();
}

// ---- the list -----------------------------------------------------------------------------

int listLinesPerPage(const QRectF& page)
{
    // Example: a printable area of 190 by 277 mm is about 785.2 points high, and (785.2 - 36 - 14)
    // / 13 = 56.5 gives 56 lines. The result is never below 2, the same minimum paginateList
    // keeps.
    return std::max(int((page.height() - ListHeaderHeight - FooterHeight) / ListLineHeight), 2);
}

void paintListPage(QPainter& painter, const QRectF& page, const ListDocument& list,
                   const ListPage& lines, int number, int count, const PrintColors& colors)
{
    painter.save();
    painter.setPen(Ink);
    painter.setFont(pageFont(12, true));
    drawLine(painter, QRectF(page.left(), page.top(), page.width(), 16), list.title);
    painter.setFont(pageFont(9));
    drawLine(painter, QRectF(page.left(), page.top() + 16, page.width(), 13), list.status);

    // The lines start below the 36-point header, which holds the 16-point title row and the
    // 13-point status row.
    double y = page.top() + ListHeaderHeight;
    for (const ListLine& line : lines.lines) {
        // Each depth step indents the box by 16 points and narrows it by the same amount, so the
        // right edge stays fixed.
        const QRectF box(page.left() + line.depth * ListIndent, y,
                         page.width() - line.depth * ListIndent, ListLineHeight);
        const bool holiday = (line.style & nsHoliday) != 0;
        if (holiday)
            painter.fillRect(box, Shade);
        if (line.depth > 0)
            drawMark(painter, box, marksOfStyle(line.style), colors);
        // Bold comes from the nsBold bit. Italic marks holiday lines and day lines repeated at the
        // top of a page.
        painter.setFont(pageFont(10, (line.style & nsBold) != 0, holiday || line.continued));
        // Lines below a day line leave room for the bar, whether a bar was drawn or not.
        const double textLeft = line.depth > 0 ? MarkWidth + 2 : 2;
        drawLine(painter, box.adjusted(textLeft, 0, -2, 0), line.text);
        y += ListLineHeight;
    }
    drawFooter(painter, page, list.footer,
               QStringLiteral("Seite %1 von %2").arg(number).arg(count));
    painter.restore();
}

}  // namespace pindor

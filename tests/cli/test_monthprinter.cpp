// `month` for a terminal: today inverted, Sundays and holidays in bold red, the day captions
// bold; without colour the same text with no escape sequence at all.
#include "calendar/dates.h"
#include "cli/monthprinter.h"

#include <gtest/gtest.h>

using namespace pindor;

namespace {

// The page is printed into a QString through a QTextStream. The stream is flushed before
// returning, so buffered text reaches the string.
QString printed(const MonthPage& page, bool colour)
{
    QString text;
    QTextStream out(&text);
    printMonth(page, colour, out);
    out.flush();
    return text;
}

MonthPage may2026()
{
    // May 2026 has a holiday on the 1st, written with leading blanks, and a 09:30 appointment on
    // the 5th. 9 * 60 + 30 = 570 minutes into the day. Today is the 5th (may1 + 4).
    const DayNumber may1 = dayNumber(2026, 5, 1);
    const std::vector<TListenItem> list{
        TListenItem{DateTime::fromDay(may1), QStringLiteral("  Maifeiertag"), 0, mtPublicHoliday},
        TListenItem{DateTime::fromDay(may1 + 4, 9 * 60 + 30), QStringLiteral("Zahnarzt"), 1,
                    mtOnce},
    };
    return buildMonthPage(list, YearMonth{2026, 5}, may1 + 4);
}

}  // namespace

TEST(MonthPrinter, ATerminalSeesTodayHolidaysAndSundaysMarked)
{
    const QString text = printed(may2026(), true);
    // These are ANSI SGR sequences: 7 is inverse, 1;31 is bold red and 0 resets.
    EXPECT_TRUE(text.contains(QStringLiteral("\x1b[7m 5\x1b[0m"))) << "today";
    EXPECT_TRUE(text.contains(QStringLiteral("\x1b[1;31m 1\x1b[0m"))) << "a holiday";
    EXPECT_TRUE(text.contains(QStringLiteral("\x1b[1;31m 3\x1b[0m"))) << "a Sunday";
    EXPECT_TRUE(text.contains(QStringLiteral("  \x1b[1;31mMaifeiertag\x1b[0m\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("\x1b[7mDi 05.05.\x1b[0m\n  09.30 Zahnarzt\n")));
}

TEST(MonthPrinter, PlainOutputHasNoEscapeSequence)
{
    const QString text = printed(may2026(), false);
    EXPECT_FALSE(text.contains(u'\x1b'));
    // 1 May 2026 is a Friday, so week 18 starts with four empty day columns before 1, 2 and 3.
    EXPECT_TRUE(text.startsWith(
        QStringLiteral("Mai 2026\nKW Mo Di Mi Do Fr Sa So\n18              1  2  3\n")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("\nDi 05.05.\n  09.30 Zahnarzt\n")));
}

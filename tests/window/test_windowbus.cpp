// The window's side of a reminder's "Anzeigen": the day on the command line and over the bus.
#include "window/windowbus.h"

#include "calendar/dates.h"

#include <gtest/gtest.h>
#include <QSignalSpy>

using namespace pindor;

TEST(WindowBus, TheDayOnTheCommandLine)
{
    // Each row pairs parameters with the expected day: a trailing extra parameter is ignored,
    // while no parameters, "--day" without a value, an impossible date such as 30 February, or a
    // non-ISO format give no day.
    const struct {
        QStringList parameters;
        std::optional<DayNumber> expected;
    } cases[] = {
        {{QStringLiteral("--day"), QStringLiteral("2026-12-13")}, dayNumber(2026, 12, 13)},
        {{QStringLiteral("--day"), QStringLiteral("2026-12-13"), QStringLiteral("/once")},
         dayNumber(2026, 12, 13)},
        {{}, std::nullopt},
        {{QStringLiteral("--day")}, std::nullopt},
        {{QStringLiteral("--day"), QStringLiteral("2026-02-30")}, std::nullopt},
        {{QStringLiteral("--day"), QStringLiteral("13.12.2026")}, std::nullopt},
    };
    // The streamed parameters name the failing row.
    for (const auto& c : cases)
        EXPECT_EQ(dayParameter(c.parameters), c.expected) << c.parameters.join(u' ').toStdString();
}

TEST(WindowBus, ShowDayPassesOnOnlyARealDate)
{
    WindowBus bus;
    QSignalSpy requested(&bus, &WindowBus::dayRequested);
    // Month 13 and an empty string must emit nothing, so the later count of one comes from the
    // real date alone.
    bus.ShowDay(QStringLiteral("2026-13-01"));
    bus.ShowDay(QString());
    EXPECT_EQ(requested.count(), 0);
    bus.ShowDay(QStringLiteral("2026-12-13"));
    ASSERT_EQ(requested.count(), 1);
    // requested[0][0] is the first argument of the first emission, read back as a DayNumber.
    EXPECT_EQ(requested[0][0].value<DayNumber>(), dayNumber(2026, 12, 13));
}

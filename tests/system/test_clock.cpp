// The one clock: the system's moment, moved by PINDOR_TIME_SHIFT and dated by PINDOR_TODAY, and
// today and now as every clock derives them from its moment.
#include "calendar/dates.h"
#include "support/manualclock.h"
#include "system/clock.h"

#include <gtest/gtest.h>
#include <QDateTime>
#include <optional>

using namespace pindor;

namespace {

// Sets an environment variable (or removes it, for nullptr) and puts the old value back at the
// end.
class Variable {
  public:
    Variable(const char* name, const char* value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name))
    {
        if (value)
            qputenv(name, value);
        else
            qunsetenv(name);
    }
    ~Variable()
    {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }
    Variable(const Variable&) = delete;
    Variable& operator=(const Variable&) = delete;

  private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

struct TodayCase {
    const char* value;  // nullptr: unset
    std::optional<QDate> date;
};

struct ShiftCase {
    const char* value;  // nullptr: unset
    qint64 seconds;
};

}  // namespace

TEST(SystemClock, TodayAndTimeShiftMoveTheSystemsMoment)
{
    const TodayCase todays[] = {
        {nullptr, std::nullopt},
        {"2026-12-12", QDate(2026, 12, 12)},
        {"12.12.2026", std::nullopt},  // not YYYY-MM-DD
        {"2026-02-30", std::nullopt},  // no such day
    };
    const ShiftCase shifts[] = {
        {nullptr, 0},
        {"7200", 7200},
        // More than a day back: the date comes from PINDOR_TODAY all the same.
        {"-93600", -93600},
        {"zwei Stunden", 0},
        {"", 0},
        {"220000000000", 220000000000},  // about 7,000 years on: still in the year 9000
        // Out of the years 1 to 9999: no shift at all.
        {"9223372036854775807", 0},
        {"-9223372036854775808", 0},
        {"320000000000", 0},
        {"-80000000000", 0},
    };
    for (const TodayCase& today : todays) {
        for (const ShiftCase& shift : shifts) {
            SCOPED_TRACE(std::string("PINDOR_TODAY=") + (today.value ? today.value : "(unset)") +
                         " PINDOR_TIME_SHIFT=" + (shift.value ? shift.value : "(unset)"));
            const Variable todayVariable("PINDOR_TODAY", today.value);
            const Variable shiftVariable("PINDOR_TIME_SHIFT", shift.value);

            const QDateTime before = QDateTime::currentDateTime();
            const QDateTime moment = SystemClock().moment();
            const QDateTime after = QDateTime::currentDateTime();

            // The moment lies between the two real readings, moved and dated alike.
            QDateTime earliest = before.addSecs(shift.seconds);
            if (today.date)
                earliest.setDate(*today.date);
            const qint64 late = earliest.msecsTo(moment);
            EXPECT_GE(late, 0) << moment.toString(Qt::ISODateWithMs).toStdString();
            EXPECT_LE(late, before.msecsTo(after))
                << moment.toString(Qt::ISODateWithMs).toStdString();
            if (today.date) {
                EXPECT_EQ(moment.date(), *today.date);
            }
        }
    }
}

TEST(Clock, TodayAndNowAreTheMomentsDayAndMinute)
{
    struct Case {
        QDateTime moment;
        DateTime now;
    };
    const Case cases[] = {
        // Seconds and milliseconds are cut off, never rounded into the next minute or day.
        {QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59, 999)),
         DateTime::fromDay(dayNumber(2026, 12, 31), 23 * 60 + 59)},
        {QDateTime(QDate(2027, 1, 1), QTime(0, 0)), DateTime::fromDay(dayNumber(2027, 1, 1))},
        {QDateTime(QDate(2026, 11, 10), QTime(9, 30, 30)),
         DateTime::fromDay(dayNumber(2026, 11, 10), 9 * 60 + 30)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moment.toString(Qt::ISODateWithMs).toStdString());
        const ManualClock clock(c.moment);
        EXPECT_EQ(clock.moment(), c.moment);
        EXPECT_EQ(clock.now(), c.now);
        EXPECT_EQ(clock.today(), c.now.day());
    }
    // Told to the minute, as the window's tests set it.
    const ManualClock minute(DateTime::fromDay(dayNumber(2026, 12, 12), 12 * 60));
    EXPECT_EQ(minute.moment(), QDateTime(QDate(2026, 12, 12), QTime(12, 0)));
    EXPECT_EQ(minute.today(), dayNumber(2026, 12, 12));
}

// The sun and moon panel and the day-of-year display as real widgets: their state before the
// first computation, after one, and after a computation that found no sunrise.
#include "astro/moonpictures.h"
#include "astro/suntimes.h"
#include "calendar/dates.h"
#include "support/qtapplicationenvironment.h"
#include "window/preview/dayofyearpanel.h"
#include "window/preview/sunpanel.h"

#include <gtest/gtest.h>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

using namespace pindor;

namespace {

SunTimesResult midsummer()
{
    SunTimesResult result;
    // Day 172 plus 193 days left make 365, a year that is not a leap year.
    result.dayOfYear = 172;
    result.daysLeft = 193;
    result.sunrise = "05:10";
    result.sunset = "21:32";
    // The moon picture is an index; the test below compares the label with moonImage(3).
    result.moonPicture = 3;
    result.moonHint = "Noch 7 Tage bis Vollmond";
    return result;
}

SunTimesResult polarNight()
{
    SunTimesResult result;
    result.dayOfYear = 355;
    result.daysLeft = 10;
    // Only the day fields are set; sunrise, sunset and moon keep their defaults, because a failed
    // computation is meant to leave them untouched on the panel.
    result.sunFailed = true;
    return result;
}

QImage imageOf(const QLabel* label)
{
    // Both images are brought to ARGB32 so that the equality checks compare pixels and not the
    // format a pixmap happens to store.
    return label->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
}

// The panels as the window holds them: both in one shown window.
class SunPanelTest : public testing::Test {
  protected:
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(dayOfYear);
        layout->addWidget(sun);
        window.show();
        // The window must be exposed before any isVisible check means something, since isVisible
        // is false while a parent is hidden.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // window is declared first because members are initialised in declaration order and both
    // panels take &window as parent. The window, as parent, deletes them.
    QWidget window;
    DayOfYearPanel* dayOfYear = new DayOfYearPanel(&window);
    // dayOfYear is declared before sun, so it already exists when SunPanel's constructor receives
    // it.
    SunPanel* sun = new SunPanel(dayOfYear, &window);
};

TEST_F(SunPanelTest, StartsHiddenWithItsInitialTexts)
{
    EXPECT_EQ(sun->objectName(), "PSun");
    EXPECT_TRUE(sun->isHidden());
    EXPECT_TRUE(dayOfYear->TagDesJahres()->isHidden());
    EXPECT_TRUE(dayOfYear->RestTageJahr()->isHidden());
    EXPECT_TRUE(dayOfYear->imgTageSeit()->isHidden());

    EXPECT_EQ(sun->LSunRise()->text(), "00:00");
    EXPECT_EQ(sun->LSunDawn()->text(), "00:00");
    EXPECT_TRUE(sun->IMoon()->pixmap().isNull());
}

TEST_F(SunPanelTest, NamesEveryControlAndItsHint)
{
    struct Control {
        const QLabel* label;
        const char* name;
        const char* hint;
    };
    const Control controls[] = {
        {sun->LSunRise(), "LSunRise", "Sonnenaufgang"},
        {sun->ISunDawn(), "ISunDawn", "Sonnenauf-/-untergang"},
        {sun->LSunDawn(), "LSunDawn", "Sonnenuntergang"},
        {sun->IMoon(), "IMoon", "Mondphase"},
        {dayOfYear->imgTageSeit(), "imgTageSeit", "Tage von Jahresanfang/bis Jahresende"},
        {dayOfYear->TagDesJahres(), "TagDesJahres", ""},
        {dayOfYear->RestTageJahr(), "RestTageJahr", ""},
    };
    for (const Control& control : controls) {
        EXPECT_EQ(control.label->objectName(), control.name);
        // Streaming the name tells which entry of the table failed.
        EXPECT_EQ(control.label->toolTip(), control.hint) << control.name;
    }
    // The sunrise/sunset icon and the day-count icon are drawn from the start; only the moon waits
    // for a computation.
    EXPECT_FALSE(sun->ISunDawn()->pixmap().isNull());
    EXPECT_FALSE(dayOfYear->imgTageSeit()->pixmap().isNull());
    EXPECT_EQ(sun->IMoon()->size(), QSize(16, 16));
}

TEST_F(SunPanelTest, ShowsTheTimesTheMoonAndTheDayOfTheYear)
{
    // The panel starts hidden, so it is shown first; the day labels are checked for visibility at
    // the end.
    sun->show();
    // showSunTimes returns true when a sunrise was found.
    EXPECT_TRUE(sun->showSunTimes(midsummer()));

    EXPECT_EQ(sun->LSunRise()->text(), "05:10");
    EXPECT_EQ(sun->LSunDawn()->text(), "21:32");
    EXPECT_EQ(imageOf(sun->IMoon()), moonImage(3).convertToFormat(QImage::Format_ARGB32));
    EXPECT_EQ(sun->IMoon()->toolTip(), "Noch 7 Tage bis Vollmond");

    EXPECT_EQ(dayOfYear->TagDesJahres()->text(), "172");
    EXPECT_EQ(dayOfYear->TagDesJahres()->toolTip(), "Der gewählte Tag ist der 172.te im Jahr");
    EXPECT_EQ(dayOfYear->RestTageJahr()->text(), "193");
    EXPECT_EQ(dayOfYear->RestTageJahr()->toolTip(),
              "Vom gewählten Tag sind es noch 193 Tage bis zum Jahresende");
    EXPECT_TRUE(dayOfYear->TagDesJahres()->isVisible());
    EXPECT_TRUE(dayOfYear->RestTageJahr()->isVisible());
    EXPECT_TRUE(dayOfYear->imgTageSeit()->isVisible());
}

TEST_F(SunPanelTest, AFailedComputationKeepsTheSunAndMoonButMovesTheDay)
{
    sun->show();
    ASSERT_TRUE(sun->showSunTimes(midsummer()));
    const QImage moonBefore = imageOf(sun->IMoon());

    // A false result leaves the times, the moon picture and the moon hint as the last successful
    // computation set them. Only the two day numbers and their hints move, here from 172/193 to
    // 355/10.
    EXPECT_FALSE(sun->showSunTimes(polarNight()));

    EXPECT_EQ(sun->LSunRise()->text(), "05:10");
    EXPECT_EQ(sun->LSunDawn()->text(), "21:32");
    EXPECT_EQ(imageOf(sun->IMoon()), moonBefore);
    EXPECT_EQ(sun->IMoon()->toolTip(), "Noch 7 Tage bis Vollmond");
    EXPECT_EQ(dayOfYear->TagDesJahres()->text(), "355");
    EXPECT_EQ(dayOfYear->RestTageJahr()->text(), "10");
    EXPECT_EQ(dayOfYear->RestTageJahr()->toolTip(),
              "Vom gewählten Tag sind es noch 10 Tage bis zum Jahresende");
}

TEST_F(SunPanelTest, AFailedFirstComputationStillShowsTheDay)
{
    // Before any success, the initial "00:00", the empty moon and the hint "Mondphase" stay. The
    // day numbers are still shown.
    EXPECT_FALSE(sun->showSunTimes(polarNight()));

    EXPECT_EQ(sun->LSunRise()->text(), "00:00");
    EXPECT_EQ(sun->IMoon()->toolTip(), "Mondphase");
    EXPECT_TRUE(sun->IMoon()->pixmap().isNull());
    EXPECT_FALSE(dayOfYear->TagDesJahres()->isHidden());
    EXPECT_FALSE(dayOfYear->RestTageJahr()->isHidden());
}

TEST_F(SunPanelTest, ShowsWhatTheComputationGivesAtAPolarLatitude)
{
    TSunrise polar;
    polar.Laengengrad = 10;
    polar.Breitengrad = 80;
    const SunTimesResult result =
        computeSunTimes(DateTime::fromDay(dayNumber(2023, 12, 21)), polar);

    EXPECT_FALSE(sun->showSunTimes(result));
    EXPECT_EQ(dayOfYear->TagDesJahres()->text(), "355");
    EXPECT_EQ(sun->LSunRise()->text(), "00:00");
}

TEST(SunPanelAlone, WorksWithoutADayOfYearDisplay)
{
    // With no day-of-year display, showSunTimes still succeeds and fills the sun labels.
    SunPanel sun(nullptr);
    EXPECT_TRUE(sun.showSunTimes(midsummer()));
    EXPECT_EQ(sun.LSunRise()->text(), "05:10");
}

TEST(SunPanelAlone, OutlivesItsDayOfYearDisplay)
{
    auto* dayOfYear = new DayOfYearPanel;
    SunPanel sun(dayOfYear);
    // The display is deleted before the computation, and showSunTimes must then still succeed
    // without a display.
    delete dayOfYear;
    EXPECT_TRUE(sun.showSunTimes(midsummer()));
}

}  // namespace

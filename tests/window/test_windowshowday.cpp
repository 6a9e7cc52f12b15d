// A reminder's "Anzeigen": the window shows the reminder's day on the preview, from any tab.
#include "calendar/markcalendar.h"
#include "support/windowfixture.h"

#include <QTabWidget>
#include <QTreeView>

using namespace pindor;
using testing_support::WindowFixture;
using testing_support::writeAll;

namespace {

class WindowShowDay : public WindowFixture {
  protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        writeAll(programDir + "Pindor.ini",
                 "10.05.2012! Heute im Plan\r\n"
                 "20.07.2012! Zahnarzt\r\n");
        writeSettings();
    }
    QString firstTreeLine()
    {
        const auto* tree = child<QTreeView>("TreeErgebnis");
        return tree->model()->index(0, 0).data().toString();
    }
};

TEST_F(WindowShowDay, ShowsTheDayOnThePreviewFromAnotherTab)
{
    TTermine& window = open();
    auto* tabs = child<QTabWidget>("PC");
    const QString todaysTree = firstTreeLine();
    tabs->setCurrentIndex(2);

    const DayNumber day = dayNumber(2012, 7, 20);
    window.showDay(day);
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(child<TMarkCalendar>("Calendar1")->CalendarDate(), day);
    // The tree starts at the day now, not at today.
    EXPECT_NE(firstTreeLine(), todaysTree);
    EXPECT_TRUE(firstTreeLine().contains(QStringLiteral("20"))) << firstTreeLine().toStdString();
}

}  // namespace

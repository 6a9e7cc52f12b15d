// The preview page on its own, on a document and the shown date, without the main window: the
// month and year menus of the month row.
#include "calendar/dates.h"
#include "calendar/markcalendar.h"
#include "support/files.h"
#include "support/manualclock.h"
#include "support/qtapplicationenvironment.h"
#include "support/recordingeffects.h"
#include "support/recordingprocesslauncher.h"
#include "window/appointmentdocument.h"
#include "window/datenavigator.h"
#include "window/preview/monthnavigator.h"
#include "window/preview/previewpage.h"

#include <gtest/gtest.h>
#include <QMenu>
#include <QTemporaryDir>
#include <memory>

using namespace pindor;
using testing_support::writeAll;

namespace {

class PreviewPageTest : public testing::Test {
  protected:
    // The page as the window wires it: it follows the document's settings and evaluations, and
    // the document follows the shown date.
    void open(DayNumber today, const QByteArray& settings)
    {
        // ASSERT_TRUE inside a void helper only returns from open(), so the test body goes on with
        // null pointers; the temporary directory holds the two ini files the document reads.
        ASSERT_TRUE(dir.isValid());
        // The trailing slash matters because the file names below are appended directly and the
        // same prefix is handed to the document as its program directory.
        const QString programDir = dir.path() + '/';
        // The manual clock fixes the document's today to the test date, so the current month and
        // year in the menus come from the parameters and not from the real date.
        clock.set(DateTime::fromDay(today, 12 * 60));
        writeAll(programDir + "Pindor.ini", "10.05.2012! Heute im Plan\r\n");
        // Each test's settings are appended after the fixed keys, so they land in the same [Start]
        // section; Lookup=24 and Lookup=6 below arrive this way.
        writeAll(programDir + "PDRStart.ini", "[Start]\r\nShowFeasts=0\r\n" + settings);
        // The document is built before the navigator and the page because the page holds
        // references to both.
        document = std::make_unique<AppointmentDocument>(clock, launcher, programDir);
        shownDate = std::make_unique<DateNavigator>(clock);
        page = std::make_unique<PreviewPage>(*document, *shownDate, clock, sounds, messages, urls);
        // All three connections are made before loadSettings and activate, so any settingsApplied
        // or listsChanged those calls emit already reaches the page, and any date change reaches
        // the document.
        QObject::connect(document.get(), &AppointmentDocument::settingsApplied, page.get(),
                         &PreviewPage::applySettings);
        QObject::connect(document.get(), &AppointmentDocument::listsChanged, page.get(),
                         &PreviewPage::BuildTree);
        QObject::connect(shownDate.get(), &DateNavigator::dateChanged, document.get(),
                         &AppointmentDocument::setSelectedDate);
        // The document is given the page's mark store; TearDown clears it again before the page is
        // destroyed.
        document->setMarkSink(&page->marks());
        document->loadSettings();
        page->show();
        document->activate();
    }

    // document is null when open() was never called or failed at its first assert, hence the
    // check.
    void TearDown() override
    {
        // The sink is cleared before page.reset() so the document never keeps a pointer into a
        // destroyed page.
        if (document)
            document->setMarkSink(nullptr);
        page.reset();
    }

    QMenu* monthMenu()
    {
        // The popup handler runs before the lookup so the menu is filled for the date now shown,
        // as it would be when the user opens it.
        page->findChild<MonthNavigator*>()->pmMonatePopup();
        return page->findChild<QMenu*>("pmMonate");
    }
    QMenu* yearMenu()
    {
        page->findChild<MonthNavigator*>()->pmJahrPopup();
        return page->findChild<QMenu*>("pmJahr");
    }
    // Entries are taken by position, so month 1 is index 0 and December is index 11; this relies
    // on the twelve months being listed in calendar order.
    QAction* monthEntry(int month) { return monthMenu()->actions()[month - 1]; }
    DayNumber calendarDate()
    {
        return page->findChild<TMarkCalendar*>("Calendar1")->CalendarDate();
    }

    // Members are destroyed in reverse order, so page, navigator and document go before the clock
    // and the recorders they were built with.
    QTemporaryDir dir;
    ManualClock clock;
    RecordingSounds sounds;
    RecordingMessageBoxes messages;
    RecordingUrls urls;
    RecordingProcessLauncher launcher;
    std::unique_ptr<AppointmentDocument> document;
    std::unique_ptr<DateNavigator> shownDate;
    std::unique_ptr<PreviewPage> page;
};

// Only the current entry is checkable, so the others show no empty check box.
struct CurrentEntries {
    int year, month, day;
    const char* monthCaption;
    const char* yearCaption;
};

class PreviewPageMenusTest : public PreviewPageTest,
                             public testing::WithParamInterface<CurrentEntries> {};

TEST_P(PreviewPageMenusTest, MarkTheCurrentMonthAndYearWithoutEmptyCheckBoxes)
{
    const CurrentEntries& c = GetParam();
    open(dayNumber(c.year, c.month, c.day), "Lookup=24\r\n");
    const std::pair<QMenu*, const char*> menus[] = {{monthMenu(), c.monthCaption},
                                                    {yearMenu(), c.yearCaption}};
    // The same checks run on both menus; SCOPED_TRACE names the menu in any failure.
    for (const auto& [menu, current] : menus) {
        SCOPED_TRACE(menu->objectName().toStdString());
        QStringList checkable;
        for (QAction* action : menu->actions()) {
            if (action->isCheckable())
                checkable << action->text();
            // Checked must equal checkable for every entry: the current one is checkable and
            // checked, and every other entry is neither.
            EXPECT_EQ(action->isChecked(), action->isCheckable()) << action->text().toStdString();
        }
        // Exactly one checkable entry per menu, and its caption is the expected current month or
        // year.
        EXPECT_EQ(checkable, QStringList{current});
    }
}

// The name generator joins the two captions, giving case names such as Mai2012 and Dezember2026.
INSTANTIATE_TEST_SUITE_P(Dates, PreviewPageMenusTest,
                         testing::Values(CurrentEntries{2012, 5, 10, "Mai", "2012"},
                                         CurrentEntries{2026, 12, 12, "Dezember", "2026"}),
                         [](const testing::TestParamInfo<CurrentEntries>& info) {
                             return std::string(info.param.monthCaption) + info.param.yearCaption;
                         });

TEST_F(PreviewPageTest, MonthMenuMovesToTheMonthChosenWithinTheRange)
{
    open(dayNumber(2012, 5, 10), "Lookup=6\r\n");
    // The count is read after open(), so only evaluations caused by the menu choices would change
    // it.
    const int evaluations = document->evaluationCount();
    struct Choice {
        int month;
        DayNumber shown;
        const char* what;
    };
    const Choice choices[] = {
        {5, dayNumber(2012, 5, 10), "the month shown: nothing changes"},
        {7, dayNumber(2012, 7, 1), "July"},
        {12, dayNumber(2012, 11, 1), "December is beyond +6: stops at November"},
    };
    // The choices run in order on one page, so each starts from the month the previous one left:
    // May to May, May to July, then July to December.
    for (const Choice& choice : choices) {
        SCOPED_TRACE(choice.what);
        // Choosing the shown month keeps the day (10 May); choosing another month moves to its
        // first day; with Lookup=6 from May 2012 the limit is November, so December gives 1
        // November.
        monthEntry(choice.month)->trigger();
        // Calendar, navigator and document must agree; the document sees the date only through the
        // dateChanged connection made in open().
        EXPECT_EQ(calendarDate(), choice.shown);
        EXPECT_EQ(shownDate->date(), choice.shown);
        EXPECT_EQ(document->selectedDate(), choice.shown);
        // The check mark follows the month shown.
        EXPECT_TRUE(monthEntry(toYmd(choice.shown).month)->isChecked());
    }
    EXPECT_EQ(document->evaluationCount(), evaluations);  // navigation never evaluates
}

}  // namespace

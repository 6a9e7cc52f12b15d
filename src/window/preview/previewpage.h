#pragma once

#include "calendar/datetime.h"
#include "calendar/marksink.h"

#include <QWidget>

class QAction;
class QLabel;
class QMenu;

namespace pindor {

class FindingsButton;

class AppointmentDocument;
class Clock;
class DateNavigator;
class DayOfYearPanel;
class MessageBoxes;
class MonthNavigator;
class PreviewTreeView;
class ProgramLogo;
class Sounds;
class SunPanel;
class TMarkCalendar;
class UrlOpener;

// The tab "Vorschau" (`pcTermine`): the date caption and the preview tree on the left; on the
// right the month caption, the calendar, the month navigation, the day of the year, sun and moon,
// the logo and the copyright. It shows the document's lists for the navigator's date and reports
// what the user asked for; the calendar and the month row report their moves to the navigator.
class PreviewPage : public QWidget {
    Q_OBJECT

  public:
    // `document` and `shownDate` must outlive the page.
    PreviewPage(const AppointmentDocument& document, DateNavigator& shownDate, const Clock& clock,
                Sounds& sounds, MessageBoxes& messages, UrlOpener& urls, QWidget* parent = nullptr);

    // The settings as the document read them: look-ahead, font, colours, range, sun and moon.
    void applySettings();
    // The tree of the selected date from the document's result list.
    void BuildTree();
    // The notice under the tree of the document's lines not understood; hidden when none.
    void showFindingsCount(std::size_t count);
    // The file entries of the pop-up menu from the document's loaded files.
    void PopupPrepare();
    // The month caption, drawn at once, before an evaluation.
    void showMonthCaption();
    // "Drucken…" (whose shortcut works anywhere on the tab) and "Als PDF speichern…" in the
    // pop-up menu, before the file entries.
    void addPrintActions(QAction* print, QAction* pdf);

    // Where the evaluations put the marks of the days: the calendar.
    MarkSink& marks() { return marks_; }

  signals:
    // The status line of the tree: how many entries in which days.
    void treeStatus(const QString& text);
    // A day of the calendar was double-clicked: a new entry on that day.
    void dayDoubleClicked(DayNumber date);
    // "Liste aktualisieren".
    void refreshRequested();
    // "Als iCalendar-Datei exportieren…".
    void calendarExportRequested();
    // A file entry of the pop-up menu: the loaded file, relative to the program's directory.
    void fileToEdit(const QString& relativeFile);
    // The logo asks for the help's start page.
    void helpRequested(int context);
    // The notice of lines not understood was clicked or pressed: their list.
    void findingsRequested();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    class CalendarMarks : public MarkSink {
      public:
        explicit CalendarMarks(PreviewPage& page) : page_(page) {}
        void delMarks() override;
        void setMark(int day, int month, int year, TMarkTypeSet types) override;
        void marksDone() override;

      private:
        PreviewPage& page_;
    };

    QWidget* createCalendarColumn();
    QWidget* createLogoBlock();
    void showRightsNotice();
    void createPopup();
    void setHelpContexts();
    void applyColours();
    void applyCoordinates();
    void followShownDate(DayNumber date);
    void Calendar1Change();
    void SunTimes(DateTime derTag);
    void lbCopyrightClick();

    const AppointmentDocument& document_;
    DateNavigator& shownDate_;
    const Clock& clock_;
    MessageBoxes& messages_;
    UrlOpener& urls_;
    CalendarMarks marks_{*this};
    int Preview = 30;

    QLabel* CapCurrDate = nullptr;
    PreviewTreeView* TreeErgebnis = nullptr;
    FindingsButton* findingsNotice_ = nullptr;
    QLabel* Jahr = nullptr;
    TMarkCalendar* Calendar1 = nullptr;
    MonthNavigator* navigator_ = nullptr;
    DayOfYearPanel* dayOfYear_ = nullptr;
    SunPanel* PSun = nullptr;
    ProgramLogo* ProgLogo = nullptr;
    QLabel* lbCopyright = nullptr;
    QMenu* Popup = nullptr;
    QAction* fileHeading_ = nullptr;  // "Datei bearbeiten:", the file entries follow it
};

}  // namespace pindor

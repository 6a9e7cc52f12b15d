#pragma once

#include "calendar/datetime.h"

#include <QWidget>

class QMenu;
class QPushButton;
class QSlider;

namespace pindor {

class Clock;
class Sounds;

// The row under the calendar: the month step buttons `BZurueck` and `BVor` around the track bar
// `MonatTrackBar`, which holds the month offset from today within ±Lookup months, and the month
// and year menus. The track bar is the one owner of the offset; buttons and menus only move it.
class MonthNavigator : public QWidget {
    Q_OBJECT

  public:
    MonthNavigator(const Clock& clock, Sounds& sounds, QWidget* parent = nullptr);

    // The range of ±lookup months, its ticks and hint.
    void setLookup(int lookup);
    int lookup() const;
    // The month the calendar shows, for the menus' check marks and steps.
    void setShownMonth(int year, int month);
    // Back to today's month without announcing a month.
    void returnToToday();

    void popUpMonthMenu(const QPoint& globalPos);
    void popUpYearMenu(const QPoint& globalPos);

    // Building the menus as they open; tests open them through these.
    void pmMonatePopup();
    void pmJahrPopup();

  signals:
    // A month was chosen: the date the calendar moves to before it goes to the 1st.
    void monthChosen(DayNumber target);

  private:
    QPushButton* stepButton(const QString& name, const QString& caption, const QString& hint);
    void createMenus();
    void MonatTrackBarChange(int position);
    void BZurueckClick();
    void BVorClick();
    void pmMonateWahl(int month);
    void pmJahrWahl(int yearOffset);

    const Clock& clock_;
    Sounds& sounds_;
    int lastTrackPos_ = 0;
    int shownYear_ = 0;
    int shownMonth_ = 0;

    QPushButton* BZurueck = nullptr;
    QSlider* MonatTrackBar = nullptr;
    QPushButton* BVor = nullptr;
    QMenu* pmMonate = nullptr;
    QMenu* pmJahr = nullptr;
};

}  // namespace pindor

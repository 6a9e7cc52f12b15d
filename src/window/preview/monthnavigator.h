#pragma once

#include <QWidget>

class QMenu;
class QPushButton;
class QSlider;

namespace pindor {

class DateNavigator;
class Sounds;

// The row under the calendar: the month step buttons `BZurueck` and `BVor` around the track bar
// `MonatTrackBar`, which shows the navigator's month offset from today within ±Lookup months,
// and the month and year menus. Buttons, track bar and menus report to the navigator and the
// track bar follows it.
class MonthNavigator : public QWidget {
    Q_OBJECT

  public:
    // `navigator` must outlive the row.
    MonthNavigator(DateNavigator& navigator, Sounds& sounds, QWidget* parent = nullptr);

    // The range of ±lookup months, its ticks and hint.
    void setLookup(int lookup);
    int lookup() const;

    void popUpMonthMenu(const QPoint& globalPos);
    void popUpYearMenu(const QPoint& globalPos);

    // Building the menus as they open; tests open them through these.
    void pmMonatePopup();
    void pmJahrPopup();

  private:
    QPushButton* stepButton(const QString& name, const QString& caption, const QString& hint);
    void createMenus();
    void BZurueckClick();
    void BVorClick();
    void pmMonateWahl(int month);
    void pmJahrWahl(int yearOffset);

    DateNavigator& navigator_;
    Sounds& sounds_;

    QPushButton* BZurueck = nullptr;
    QSlider* MonatTrackBar = nullptr;
    QPushButton* BVor = nullptr;
    QMenu* pmMonate = nullptr;
    QMenu* pmJahr = nullptr;
};

}  // namespace pindor

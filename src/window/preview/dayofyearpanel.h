#pragma once

#include <QWidget>

class QLabel;

namespace pindor {

// The day of the year and the days left to its end, with a small calendar picture between
// them (TagDesJahres, imgTageSeit, RestTageJahr). The numbers are hidden until the first
// showDay().
class DayOfYearPanel : public QWidget {
    Q_OBJECT

  public:
    explicit DayOfYearPanel(QWidget* parent = nullptr);

    // Writes both numbers with their hints (HJahrestag, HRestTag) and shows them.
    void showDay(int dayOfYear, int daysLeft);

    QLabel* TagDesJahres() const { return tagDesJahres_; }
    QLabel* imgTageSeit() const { return imgTageSeit_; }
    QLabel* RestTageJahr() const { return restTageJahr_; }

  private:
    QLabel* tagDesJahres_;
    QLabel* imgTageSeit_;
    QLabel* restTageJahr_;
};

}  // namespace pindor

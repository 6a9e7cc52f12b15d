#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;

namespace pindor {

class DayOfYearPanel;
struct SunTimesResult;

// The sun and moon panel PSun: sunrise (LSunRise), a sun picture (ISunDawn), sunset
// (LSunDawn) and the moon phase (IMoon). Hidden at start: the window shows it when the
// coordinates allow a computation.
class SunPanel : public QWidget {
    Q_OBJECT

  public:
    // `dayOfYear` (may be null) is the day-of-year display that showSunTimes() keeps up to date
    // as well; it sits elsewhere on the window.
    explicit SunPanel(DayOfYearPanel* dayOfYear, QWidget* parent = nullptr);

    // Shows the values of one date. The day of the year is always written; when the sun
    // computation failed the sun times and the moon keep what they showed, and the result is
    // false: the caller reports ErrNoSun.
    [[nodiscard]] bool showSunTimes(const SunTimesResult& result);

    QLabel* LSunRise() const { return lSunRise_; }
    QLabel* ISunDawn() const { return iSunDawn_; }
    QLabel* LSunDawn() const { return lSunDawn_; }
    QLabel* IMoon() const { return iMoon_; }

  private:
    QPointer<DayOfYearPanel> dayOfYear_;
    QLabel* lSunRise_;
    QLabel* iSunDawn_;
    QLabel* lSunDawn_;
    QLabel* iMoon_;
};

}  // namespace pindor

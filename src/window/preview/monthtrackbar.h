#pragma once

#include <QSlider>

namespace pindor {

// The month track bar: a slider whose groove shows a selection band around today's month
// (from SelStart to SelEnd, −1 to +1 months) instead of a fill from the left end to the handle,
// which would read like a progress bar.
class MonthTrackBar : public QSlider {
    Q_OBJECT

  public:
    explicit MonthTrackBar(QWidget* parent = nullptr);

    int SelStart() const { return selStart_; }
    int SelEnd() const { return selEnd_; }
    // The band as painted, in widget coordinates; empty when it lies outside the range.
    QRect selectionBandRect() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QRect grooveRect() const;
    int centreOfValue(int value) const;
    void paintGroove(QPainter& painter) const;

    int selStart_ = -1;
    int selEnd_ = 1;
};

}  // namespace pindor

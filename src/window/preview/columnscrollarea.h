#pragma once

#include <QScrollArea>

namespace pindor {

// Holds a column of controls of fixed width beside a view that takes the rest of the window.
// The column keeps its own width and height; where the window is lower than the column, it
// scrolls up and down instead of pushing its controls over each other or the window off the
// screen. The area is as wide as the column, plus the scroll bar while that is shown.
class ColumnScrollArea : public QScrollArea {
    Q_OBJECT

  public:
    explicit ColumnScrollArea(QWidget* column, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    int neededWidth() const;
};

}  // namespace pindor

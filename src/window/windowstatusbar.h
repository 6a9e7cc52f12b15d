#pragma once

#include <QStatusBar>

namespace pindor {

class StatusPanel;

// The window's status bar `SBar`: panel 0 for what the program reports, panel 1 for the date
// shown. A double click anywhere on it asks to return to today.
class WindowStatusBar : public QStatusBar {
    Q_OBJECT

  public:
    explicit WindowStatusBar(QWidget* parent = nullptr);

    // Panel 0, repainted at once.
    void setStatus(const QString& text);
    // Panel 0, drawn with the window: an immediate repaint draws every pending change of the
    // window, not only the status bar, so text shown right before control returns to the event
    // loop is drawn with the window.
    void showStatus(const QString& text);
    // Panel 1, repainted at once.
    void setStatusDate(const QString& text);

  signals:
    void doubleClicked();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    StatusPanel* panel0_ = nullptr;
    StatusPanel* panel1_ = nullptr;
};

}  // namespace pindor

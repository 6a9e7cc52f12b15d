#pragma once

#include "settings/settingstable.h"

#include <QLineEdit>

class QLabel;

namespace pindor {

// A number field of the configuration tab. It takes whatever is typed and never changes it
// behind the user's back; a text that is no value of its key is shown as wrong at once: the
// field is framed in a warning colour and the hint below it (hint()) says what the field takes.
// The Up and Down keys step a whole number within its range.
class SettingField : public QLineEdit {
    Q_OBJECT

  public:
    // `row` must be a Number or Decimal row of the settings table.
    explicit SettingField(const SettingRow& row, QWidget* parent = nullptr);

    // The hint below the field, hidden while the field holds a value; the tab places it.
    QLabel* hint() const { return hint_; }
    bool isShownWrong() const { return shownWrong_; }
    // The field's text as the program sets it (filling the tab, the window's geometry).
    void setFieldText(const QString& text);

  signals:
    // The user's typing or leaving the field made it wrong: the tab sounds the default beep.
    void refused();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void textTyped();
    void editingDone();
    void showWrong(bool wrong);
    void step(int delta);

    const SettingRow& row_;
    QLabel* hint_;
    bool shownWrong_ = false;
};

}  // namespace pindor

#pragma once

#include <QLineEdit>
#include <functional>

namespace pindor {

// The masked edit of the entry form's date and time fields. It reads with its separators in
// place and a blank for each empty position, filters typed characters through a key hook before
// the mask places them, keeps Enter for itself (so Enter never presses the form's default
// button) and reports when the focus leaves it.
class TMaskEditAL : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(Qt::Alignment Align READ Align WRITE setAlign)

  public:
    // `mask` in QLineEdit's input-mask syntax; `blank` shows an empty position.
    TMaskEditAL(const QString& mask, QChar blank, QWidget* parent = nullptr);

    Qt::Alignment Align() const { return alignment(); }
    void setAlign(Qt::Alignment value) { setAlignment(value); }

    // The typed character, in and out: the hook may replace it, or drop it with a null QChar.
    void setKeyPress(std::function<void(QChar&)> hook) { keyPress_ = std::move(hook); }

    // The field as it reads: separators in place, each empty position a blank.
    QString fieldText() const;
    // Puts a text in; blanks stand for empty positions.
    void setFieldText(const QString& text);

  signals:
    // The focus left the field for another control of the window.
    void exited(Qt::FocusReason reason);
    // A character the key hook let through was not taken by the mask at the cursor.
    void keyRefused();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    QChar blank_;
    std::function<void(QChar&)> keyPress_;
};

}  // namespace pindor

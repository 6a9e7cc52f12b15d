#pragma once

#include <QLabel>
#include <optional>

namespace pindor {

// A panel of the status bar that never cuts a text: it needs the width of the widest text it
// expects in its font (never less than its design width) and, where a smaller screen leaves it
// less or a text is wider than expected (a long path), ends the text with "…" and offers the
// whole text as its hint.
class StatusPanel : public QLabel {
    Q_OBJECT

  public:
    StatusPanel(const QString& text, int designWidth, QWidget* parent = nullptr);

    // The texts the panel should show whole when the window is wide enough.
    void setWidestTexts(const QStringList& texts);
    // Shows `text`, elided to the panel's width where needed.
    void showText(const QString& text);
    // The text as painted: the whole text or its elided form.
    QString shownText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    // The room a text of this advance needs: frame, margins and a pixel each side.
    int roomFor(int advance) const;
    int widestAdvance() const;
    void updateHint();

    int designWidth_;
    QStringList widestTexts_;
    // Measuring a text lays it out, and layouts ask for the size hint many times: the widest
    // advance is kept until the texts or the font change.
    mutable std::optional<int> widestAdvance_;
};

}  // namespace pindor

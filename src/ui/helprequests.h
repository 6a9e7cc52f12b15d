#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace pindor {

// Turns F1 anywhere in one window into a help request with the help context of the control that
// has the focus (or of its nearest enclosing control that has one), and clicks on a picture into
// a callback. Watches the whole application, so that no control can keep F1 for itself.
class HelpRequests : public QObject {
    Q_OBJECT

  public:
    HelpRequests(QWidget* window, std::function<void(int context)> request);
    ~HelpRequests() override;

    // A click (press and release of the left button) on `widget` runs `onClick`.
    void addClickable(QWidget* widget, std::function<void()> onClick);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* window_;
    std::function<void(int)> request_;
    QWidget* clickable_ = nullptr;
    std::function<void()> onClick_;
};

}  // namespace pindor

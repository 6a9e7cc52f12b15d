#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace pindor {

// Turns F1 anywhere in one window into a help request with the help context of the control that
// has the focus (or of its nearest enclosing control that has one). Watches the whole
// application, so that no control can keep F1 for itself.
class HelpRequests : public QObject {
    Q_OBJECT

  public:
    HelpRequests(QWidget* window, std::function<void(int context)> request);
    ~HelpRequests() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* window_;
    std::function<void(int)> request_;
};

}  // namespace pindor

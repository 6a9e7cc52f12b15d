#pragma once

#include <QObject>
#include <functional>

class QTimer;

namespace pindor {

// Closing a modal box activates the window again. The box a re-read shows must not make that
// activation read the files once more: the activation that returns from it is let pass, when it
// comes within a short time of the box closing, however long the box was open.
class OwnBoxGuard : public QObject {
    Q_OBJECT

  public:
    explicit OwnBoxGuard(QObject* parent = nullptr);

    // Shows a modal box through `show`.
    void showBox(const std::function<void()>& show);
    // True, once, for the activation that returns from the box.
    bool takeReturn();

  private:
    QTimer* closed_ = nullptr;
    bool returnPending_ = false;
};

}  // namespace pindor

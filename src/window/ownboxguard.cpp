#include "window/ownboxguard.h"

#include <QTimer>

namespace pindor {

namespace {

// How long after its own message box closed an activation still counts as the return from it.
constexpr int OwnBoxActivationMs = 500;

}  // namespace

OwnBoxGuard::OwnBoxGuard(QObject* parent) : QObject(parent)
{
    closed_ = new QTimer(this);
    closed_->setSingleShot(true);
    closed_->setInterval(OwnBoxActivationMs);
    connect(closed_, &QTimer::timeout, this, [this] { returnPending_ = false; });
}

void OwnBoxGuard::showBox(const std::function<void()>& show)
{
    // The time counts from the closing of the box.
    closed_->stop();
    returnPending_ = true;
    show();
    closed_->start();
}

bool OwnBoxGuard::takeReturn()
{
    return std::exchange(returnPending_, false);
}

}  // namespace pindor

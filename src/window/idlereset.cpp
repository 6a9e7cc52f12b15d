/*
 * Watches input in the whole application and, on a timer, asks to return the view to today once
 * the program has had no input for the set interval. The event filter stamps LastInput with the
 * tick count for each input event that arrives while a program window is active. ResetIdleOnTimer
 * compares that stamp with the current ticks. hold and release, and stop and restart, pause the
 * timer around other activities.
 */
#include "window/idlereset.h"

#include "calendar/clock.h"
#include "system/effects.h"
#include "system/ticks.h"
#include "window/datenavigator.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

namespace pindor {

namespace {

// Checked once a second until a Resettime sets the interval.
constexpr int FirstIntervalMs = 1000;
constexpr int ReturnToneHz = 440;
constexpr int ReturnToneMs = 50;

}  // namespace

IdleReset::IdleReset(const Clock& clock, const Ticks& ticks, Sounds& sounds,
                     const DateNavigator& shown, QObject* parent)
    : QObject(parent), clock_(clock), ticks_(ticks), sounds_(sounds), shown_(shown)
{
    ResetIdle = new QTimer(this);
    ResetIdle->setObjectName(QStringLiteral("ResetIdle"));
    ResetIdle->setInterval(FirstIntervalMs);
    connect(ResetIdle, &QTimer::timeout, this, &IdleReset::ResetIdleOnTimer);
    ResetIdle->start();
    qApp->installEventFilter(this);
}

IdleReset::~IdleReset()
{
    qApp->removeEventFilter(this);
}

void IdleReset::setResettime(int seconds)
{
    // 300 seconds become 300000 ms, which is also the timer's period. A value of 0 leaves the
    // timer running at its old period, but each of its ticks then returns at once.
    ResetInterval = seconds * 1000;  // the settings reader keeps it within an int
    if (ResetInterval > 0) {
        ResetIdle->setInterval(ResetInterval);
        ResetIdle->start();
    }
}

void IdleReset::hold()
{
    // Remembers whether the timer ran, so that release does not start a timer that stop had
    // stopped.
    heldWhileActive_ = ResetIdle->isActive();
    ResetIdle->stop();
}

void IdleReset::release()
{
    if (heldWhileActive_)
        ResetIdle->start();
}

void IdleReset::stop()
{
    ResetIdle->stop();
}

void IdleReset::restart()
{
    if (ResetInterval > 0)
        ResetIdle->start();
}

bool IdleReset::isActive() const
{
    return ResetIdle->isActive();
}

void IdleReset::ResetIdleOnTimer()
{
    // This is where each tick ends until a positive Resettime has been set.
    if (ResetInterval <= 0)
        return;
    // Nothing is due while today is already shown, however long the input has been idle.
    if (shown_.date() == clock_.today())
        return;
    // Unsigned arithmetic keeps the difference correct when the 32-bit count wraps: 10 −
    // 4294967290 gives 16.
    const std::uint32_t idle = ticks_.milliseconds() - LastInput;
    if (idle <= std::uint32_t(ResetInterval))
        return;
    emit resetRequested();
    sounds_.tone(ReturnToneHz, ReturnToneMs);
}

bool IdleReset::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
            recordInput();
            break;
        default:
            break;
    }
    // Input is only noted, never consumed; every event continues to its receiver.
    return QObject::eventFilter(watched, event);
}

void IdleReset::recordInput()
{
    // Input seen only while this program is active: time spent in other programs counts as idle.
    if (QApplication::activeWindow())
        LastInput = ticks_.milliseconds();
}

}  // namespace pindor

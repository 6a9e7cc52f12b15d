#include "reminderservice.h"

#include "calendar/dates.h"
#include "messages/messages.h"

#include <algorithm>

namespace pindor {

// The evaluation's messages, which the window shows in boxes, go to the log.
class ReminderService::LogEffects : public EvaluationEffects {
  public:
    explicit LogEffects(const Log& log) : log_(log) {}
    void message(const CatalogueMessage& message) override
    {
        log_(message.id + QStringLiteral(": ") + flattenMessage(message.text));
    }

  private:
    const Log& log_;
};

ReminderService::ReminderService(const Clock& clock, Notifier& notifier,
                                 ReminderStateFile stateFile, QString programDir, Log log,
                                 QObject* parent)
    : QObject(parent),
      clock_(clock),
      notifier_(notifier),
      stateFile_(std::move(stateFile)),
      log_(std::move(log)),
      source_(std::move(programDir)),
      scheduler_(state_, notifier)
{
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &ReminderService::wake);
    connect(&watch_, &FilesWatch::changed, this, &ReminderService::filesChanged);
    connect(&notifier_, &Notifier::actionInvoked, this, &ReminderService::actionInvoked);
    connect(&notifier_, &Notifier::dismissed, this, [this](const QString& key) {
        if (scheduler_.acknowledge(key))
            saveState();
    });
    connect(&notifier_, &Notifier::delivered, this,
            [this](const QString& key, const QString& notification) {
                if (scheduler_.delivered(key, notification))
                    saveState();
            });
}

void ReminderService::start()
{
    bool unreadable = false;
    state_ = stateFile_.load(&unreadable);
    if (unreadable)
        log_(QStringLiteral("Zustandsdatei %1 ist unlesbar; der Dienst beginnt ohne sie.")
                 .arg(stateFile_.path()));
    // The notifications the run before left on the screen are answered by this one.
    for (const QString& notification : scheduler_.restoreNotifications())
        notifier_.adopt(notification);
    reload();
    wake();
}

ReminderQuery ReminderService::query() const
{
    return [this](const QDateTime& from, const QDateTime& to) { return source_.due(from, to); };
}

void ReminderService::reload()
{
    LogEffects effects(log_);
    const QDateTime now = clock_.moment();
    source_.reload(now, effects);
    // The calendar file and folder of the settings are kept here too, for the days the window
    // would export today: the reminders' evaluation covers other days, so they are evaluated for
    // their own.
    if (const auto failure = calendarFile_.update(source_.programSettings(), source_.programDir(),
                                                  source_.mainFile(), source_.day(), now.toUTC()))
        effects.message(*failure);
    if (const auto failure = calendarFolder_.update(source_.programSettings(), source_.programDir(),
                                                    source_.mainFile(), source_.day(), now.toUTC()))
        effects.message(*failure);
    watch_.setFiles(source_.watchedFiles());
    log_(QStringLiteral("Termine gelesen (Termindateien: %1), Erinnerungen %2.")
             .arg(source_.watchedFiles().size() - 1)
             .arg(source_.settings().active ? QStringLiteral("eingeschaltet")
                                            : QStringLiteral("ausgeschaltet")));
    emit reloaded();
}

void ReminderService::filesChanged()
{
    reload();
    lookNeeded_ = true;
    wake();
}

void ReminderService::wake()
{
    const QDateTime now = clock_.moment();
    const bool newDay = dayNumberFromQDate(now.date()) != source_.day();
    if (newDay)
        reload();
    // Switched off, the handled moment keeps up with the clock: switched on again, the service
    // does not catch up on what was meant to pass unannounced.
    if (!source_.settings().active)
        scheduler_.skipUntil(now);
    // Woken only to look at the clock, and nothing due yet: back to sleep without a look at
    // the reminders.
    const bool nothingDue = !nextDue_.isValid() || now < nextDue_;
    if (!newDay && !lookNeeded_ && nothingDue) {
        sleepUntilNext(now);
        return;
    }
    lookNeeded_ = false;
    announce(now);
    nextDue_ = source_.settings().active ? scheduler_.nextDue(now, query()) : QDateTime();
    if (paused(now))
        nextDue_ = pausedUntil_;
    sleepUntilNext(now);
}

bool ReminderService::paused(const QDateTime& now) const
{
    return pausedUntil_.isValid() && now < pausedUntil_;
}

void ReminderService::announce(const QDateTime& now)
{
    if (source_.settings().active && !paused(now) && scheduler_.announceDue(now, query()))
        saveState();
}

void ReminderService::sleepUntilNext(const QDateTime& now)
{
    QDateTime next = now.date().addDays(1).startOfDay();
    if (nextDue_.isValid())
        next = std::min(next, nextDue_);
    nextWake_ = next;
    const qint64 ms = std::clamp<qint64>(now.msecsTo(next), 0, LongestSleepMs);
    timer_.start(int(ms));
}

void ReminderService::stop()
{
    timer_.stop();
    // While switched off the handled moment moves on only in memory; it is kept now, so that a
    // later start does not catch up on what was meant to pass unannounced.
    if (!source_.settings().active)
        scheduler_.skipUntil(clock_.moment());
    saveState();
}

void ReminderService::closeNotifications()
{
    notifier_.closeAll();
    if (scheduler_.forgetNotifications())
        saveState();
}

void ReminderService::pauseFor(int minutes)
{
    pausedUntil_ = clock_.moment().addSecs(qint64(minutes) * 60);
    lookNeeded_ = true;
    log_(QStringLiteral("Erinnerungen ausgesetzt bis %1.")
             .arg(pausedUntil_.toString(QStringLiteral("HH:mm"))));
    wake();
}

void ReminderService::actionInvoked(const QString& key, NotificationAction action)
{
    switch (action) {
        case NotificationAction::Show:
            if (const auto day = scheduler_.dayOf(key))
                emit showDayRequested(*day);
            return;
        case NotificationAction::Snooze:
            if (scheduler_.snooze(key, clock_.moment()))
                saveState();
            break;
        case NotificationAction::Done:
            if (scheduler_.acknowledge(key))
                saveState();
            break;
    }
    lookNeeded_ = true;
    wake();
}

void ReminderService::saveState()
{
    QString error;
    const bool saved = stateFile_.save(state_, error);
    // Said once, not at every minute: the service goes on with what it knows.
    if (!saved && !saveFailed_)
        log_(QStringLiteral("Zustand konnte nicht in %1 gespeichert werden: %2.")
                 .arg(stateFile_.path(), error));
    saveFailed_ = !saved;
}

}  // namespace pindor

#pragma once

#include "reminders/duereminders.h"
#include "reminders/reminderscheduler.h"

#include <QDateTime>
#include <QStringList>

namespace pindor {

// The reminders of the user's files, as the window's settings and files give them: the settings
// of the program directory and an evaluation that holds every day the service may ask about,
// from a catch-up's reach back to a day ahead.
class ReminderSource {
  public:
    // `programDir` ends in '/'.
    explicit ReminderSource(QString programDir);

    // Reads PDRStart.ini and evaluates the main file around `now`; the evaluation's messages go
    // to `effects`.
    void reload(const QDateTime& now, EvaluationEffects& effects);

    const ReminderSettings& settings() const { return settings_.reminders; }
    // PDRStart.ini as the last reload read it.
    const Settings& programSettings() const { return settings_; }
    // The main file of the last reload.
    const QString& mainFile() const { return terminFile_; }
    // The reminders due in [from, to); within the days of the last reload.
    std::vector<Reminder> due(const QDateTime& from, const QDateTime& to) const;
    // The day of the last reload.
    DayNumber day() const { return day_; }
    // The entries of that day as the preview tree writes them.
    QStringList todaysEntries() const;
    // Whose change on disk calls for a reload: PDRStart.ini, the main file and every file it
    // loaded (absolute paths).
    QStringList watchedFiles() const;
    const QString& programDir() const { return programDir_; }

    // How far back a reload reaches, in days, and how far ahead.
    static constexpr int DaysBack = ReminderScheduler::CatchUpDays;
    static constexpr int DaysAhead = 2;

  private:
    QString programDir_;
    Settings settings_;
    AppointmentLists lists_;
    QString terminFile_;
    DayNumber day_ = 0;
};

}  // namespace pindor

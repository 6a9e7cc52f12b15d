/*
 * Holds one evaluation of the user's files for the reminder service. reload reads the program
 * profile, keeps its settings and main file, fixes the day and evaluates the reminder days from
 * DaysBack before to DaysAhead after the given moment. due, todaysEntries and watchedFiles only
 * read what the last reload left, so their answers follow a change of the files only after reload
 * runs again.
 */
#include "remindersource.h"

#include "calendar/dates.h"
#include "preview/dayentries.h"
#include "profile/programprofile.h"

#include <QDir>
#include <QFileInfo>

namespace pindor {

ReminderSource::ReminderSource(QString programDir) : programDir_(std::move(programDir)) {}

void ReminderSource::reload(const QDateTime& now, EvaluationEffects& effects)
{
    const ProgramProfile profile = startProgramProfile(programDir_, ServiceStartupReports, effects);
    settings_ = profile.settings;
    terminFile_ = profile.mainFile();
    day_ = dayNumberFromQDate(now.date());
    evaluateReminderDays(profile.evaluationInput(day_, day_), settings_.reminders,
                         now.addDays(-DaysBack), now.addDays(DaysAhead), lists_, terminFile_,
                         effects);
}

std::vector<Reminder> ReminderSource::due(const QDateTime& from, const QDateTime& to) const
{
    return dueReminders(lists_, settings_.reminders, from, to);
}

QStringList ReminderSource::todaysEntries() const
{
    return dayEntryTexts(lists_, day_);
}

QStringList ReminderSource::watchedFiles() const
{
    // Loaded files are named relative to the program directory and are resolved against it.
    // removeDuplicates keeps one entry when the main file is also among them, so each path is
    // watched once.
    QStringList files{settingsPath(programDir_), QFileInfo(terminFile_).absoluteFilePath()};
    for (const QString& relative : lists_.LoadedFiles)
        files << QFileInfo(QDir(programDir_), relative).absoluteFilePath();
    files.removeDuplicates();
    return files;
}

}  // namespace pindor

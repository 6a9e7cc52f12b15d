#pragma once

#include "appointments/evaluation.h"
#include "astro/sunrise.h"
#include "profile/evaluationsetup.h"
#include "profile/keptcalendar.h"
#include "profile/keptcalendarfolder.h"
#include "settings/settings.h"
#include "settings/settingstable.h"
#include "settings/settingswriter.h"
#include "system/fileswatch.h"

#include <QObject>
#include <QPoint>
#include <QSize>
#include <memory>

namespace pindor {

class Clock;
class MarkSink;
class ProcessLauncher;

// The appointments as the program has them: the settings as read, the lists of the last
// evaluation, the main file and the re-reads of the files. It shows nothing: what an operation
// causes (a status text, a message box, a beep, the marks of the days) it announces, and the
// window or another front end decides how to show it.
class AppointmentDocument : public QObject {
    Q_OBJECT

  public:
    // `clock` and `launcher` must outlive the document; `programDir` ends in '/'.
    AppointmentDocument(const Clock& clock, ProcessLauncher& launcher, QString programDir,
                        QObject* parent = nullptr);
    ~AppointmentDocument() override;

    // ---- settings ----
    // Reads PDRStart.ini and applies it: settingsApplied, then the main file (ErrFile with a
    // warning beep when it is missing) and the list of loaded files.
    void loadSettings();
    // Saves the configuration tab's values, then reads the file again. A change counts: leaving
    // the configuration evaluates. A save that could not be written says so (ErrSichern, with the
    // file and the reason) and changes nothing.
    void saveSettings(const SettingsForm& form);
    // The settings as the file holds them now, for the configuration tab.
    Settings storedSettings() const;
    // The closing mode: the window's size without its frame and the frame's place, where the
    // platform knows it (empty: the stored place stays).
    void saveWindowGeometry(const QSize& size, const std::optional<QPoint>& position);
    // A holiday box of the configuration: takes effect at the next evaluation.
    void setHolidayFlag(SettingKey key, bool on);

    const Settings& settings() const { return settings_; }
    const SettingsCheck& settingsCheck() const { return check_; }
    const TSunrise& sunrise() const { return sunrise_; }

    // ---- re-reads of the files ----
    // The date the views are on: the centre of every evaluation.
    void setSelectedDate(DayNumber date) { selectedDate_ = date; }
    DayNumber selectedDate() const { return selectedDate_; }
    // The window became active: "searching and sorting", then the evaluation.
    void activate();
    // The common re-read: the marks go, the files are evaluated, the title names the main file.
    void reload();
    // "Liste aktualisieren": a re-read that also stops waiting for an editor.
    void refresh();
    // The configuration tab was left: evaluates when something changed there.
    void configurationLeft();
    bool configChanged() const { return configChanged_; }
    // True while an evaluation runs; no re-read starts inside it.
    bool isEvaluating() const { return sequenceRunning_; }
    // While on, a loaded file changed on disk (by any editor, a sync client, a script) re-reads
    // the files; the selected date stays. Off, nothing is watched.
    void setLiveReread(bool on);
    bool liveReread() const { return liveReread_; }

    // ---- the files ----
    // Makes `path` the main file and re-reads (a missing file is the evaluation's to report).
    void setMainFile(const QString& path);
    // Creates `path` with its first line and links it into the main file with a "load=" line,
    // then re-reads. False when the file could not be created (the message is given).
    bool createLinkedFile(const QString& path);
    // Links the calendar file `path` into the main file ("LOAD=" line at its top) and re-reads;
    // a main file that cannot be written is reported with ErrUpdLoad.
    void linkCalendar(const QString& path);
    // Opens a loaded file (relative to the program's directory) in the desktop's editor and
    // re-reads the files when the editor ends.
    void openInEditor(const QString& relativeFile);
    // The process id of the editor being watched; 0 when none is.
    qint64 editorProcess() const { return editorProcess_; }

    const AppointmentLists& lists() const { return lists_; }
    // The lines the last evaluation did not understand (listsChanged announces them too).
    const std::vector<LineFinding>& findings() const { return lists_.Findings; }
    const QString& mainFile() const { return terminFile_; }
    QString mainFileRelative() const;
    const QString& programDir() const { return programDir_; }
    // Writes the calendar of today and the next Lookup months to `path` (ErrIcsFile when it
    // cannot be written): the number of its events, empty on failure.
    std::optional<int> exportCalendar(const QString& path);

    // How many evaluations of the main file ran.
    int evaluationCount() const { return evaluationCount_; }

    // Where evaluations put their marks; none by default.
    void setMarkSink(MarkSink* marks) { marks_ = marks; }

  signals:
    void settingsApplied();
    // Status panel 0, repainted at once.
    void statusText(const QString& text);
    // A modal message box.
    void message(const CatalogueMessage& message);
    void warningBeep();
    // The main file the window's title names.
    void mainFileChanged(const QString& fileName);
    // LoadedFiles changed (sorted: the main file first).
    void loadedFilesChanged();
    // An evaluation filled the lists.
    void listsChanged();
    // True while an editor is watched: the view then stays where the user left it.
    void editorWatched(bool watching);

  private:
    // What an evaluation causes, passed on as the document's announcements and to the marks.
    class Effects;
    friend class Effects;

    void evaluate();
    void applyMainFile(const MainFile& mainFile);
    void prepareLoadedFiles();
    void showMessage(QStringView id, const QStringList& args = {});
    void editorEnded(qint64 pid);
    void stopWatchingEditor();
    void watchLoadedFiles();
    void loadedFileChangedOnDisk();
    // The setting's calendar file after an evaluation.
    void updateCalendarFile();
    void delMarks();
    QString settingsFile() const;

    const Clock& clock_;
    ProcessLauncher& launcher_;
    const QString programDir_;
    MarkSink* marks_ = nullptr;
    std::unique_ptr<Effects> effects_;

    Settings settings_;
    SettingsCheck check_;
    TSunrise sunrise_;
    AppointmentLists lists_;
    QString terminFile_;
    DayNumber selectedDate_ = 0;
    qint64 editorProcess_ = 0;
    int evaluationCount_ = 0;
    // Set by a save and by the holiday boxes; leaving the configuration tab then evaluates.
    bool configChanged_ = false;
    bool sequenceRunning_ = false;
    bool liveReread_ = false;
    FilesWatch filesWatch_;
    KeptCalendarFile calendarFile_;
    KeptCalendarFolder calendarFolder_;
};

}  // namespace pindor

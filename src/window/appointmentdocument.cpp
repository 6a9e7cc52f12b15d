#include "window/appointmentdocument.h"

#include "appointments/appointmentfiles.h"
#include "astro/suntimes.h"
#include "calendar/clock.h"
#include "calendar/marksink.h"
#include "messages/messages.h"
#include "profile/exportcalendar.h"
#include "profile/programprofile.h"
#include "settings/settingswriter.h"
#include "system/processlauncher.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QSet>
#include <QTimer>

namespace pindor {

namespace {

// How long an editor's end waits while another re-read of the files is still running.
constexpr int BusyRetryMs = 100;

// One line per field: its caption, what it holds and what it takes.
QString refusedFieldsText(const std::vector<SettingKey>& refused, const SettingsForm& form)
{
    QStringList lines;
    for (const SettingKey key : refused) {
        const SettingRow& row = settingRow(key);
        lines << QStringLiteral("\u00bb%1\u00ab: \u00bb%2\u00ab, erlaubt ist %3")
                     .arg(fieldName(row), form[key].trimmed(), allowedValues(row));
    }
    return lines.join(QStringLiteral("\n\r"));
}

}  // namespace

// ---- the evaluation's effects -------------------------------------------------------------

class AppointmentDocument::Effects : public EvaluationEffects {
  public:
    explicit Effects(AppointmentDocument& document) : document_(document) {}

    void statusText(const CatalogueMessage& message) override
    {
        emit document_.statusText(message.text);
    }
    // A file named by "LOAD=" or "USE=" that stays missing is reported once, not at every
    // re-read; the notice of lines not understood keeps listing it. Once it is found again, its
    // next absence is reported anew.
    void passStarted() { missingInPass_.clear(); }
    void passEnded() { reportedMissing_ = missingInPass_; }
    void message(const CatalogueMessage& message) override
    {
        if (message.id == u"ErrPFile") {
            missingInPass_.insert(message.text);
            if (reportedMissing_.contains(message.text))
                return;
            reportedMissing_.insert(message.text);
        }
        emit document_.message(message);
    }
    void warningBeep() override { emit document_.warningBeep(); }
    void mainFileSwitched(const QString& fileName) override
    {
        emit document_.mainFileChanged(fileName);
    }
    void delMarks() override { document_.delMarks(); }
    void setMark(int day, int month, int year, TMarkTypeSet types) override
    {
        if (document_.marks_)
            document_.marks_->setMark(day, month, year, types);
    }
    void marksDone() override
    {
        if (document_.marks_)
            document_.marks_->marksDone();
    }

  private:
    AppointmentDocument& document_;
    QSet<QString> reportedMissing_;
    QSet<QString> missingInPass_;
};

AppointmentDocument::AppointmentDocument(const Clock& clock, ProcessLauncher& launcher,
                                         QString programDir, QObject* parent)
    : QObject(parent),
      clock_(clock),
      launcher_(launcher),
      programDir_(std::move(programDir)),
      effects_(std::make_unique<Effects>(*this)),
      selectedDate_(clock.today())
{
    connect(&filesWatch_, &FilesWatch::changed, this,
            &AppointmentDocument::loadedFileChangedOnDisk);
}

AppointmentDocument::~AppointmentDocument()
{
    ClearLists(lists_);
}

QString AppointmentDocument::settingsFile() const
{
    return settingsPath(programDir_);
}

QString AppointmentDocument::mainFileRelative() const
{
    return relativeToProgramDir(terminFile_, programDir_);
}

void AppointmentDocument::showMessage(QStringView id, const QStringList& args)
{
    emit message(catalogueMessage(id, args));
}

// ---- settings -----------------------------------------------------------------------------

void AppointmentDocument::loadSettings()
{
    const ProgramProfile profile = readProgramProfile(programDir_);
    settings_ = profile.settings;
    check_ = profile.check;
    sunrise_ = sunriseFromSettings(settings_);
    emit settingsApplied();
    applyMainFile(check_.mainFile);
    reportProgramProfile(profile, WindowStartupReports, *effects_);
    prepareLoadedFiles();
}

void AppointmentDocument::applyMainFile(const MainFile& mainFile)
{
    lists_.LoadedFiles.clear();
    terminFile_ = mainFile.path;
    if (mainFile.exists)
        lists_.LoadedFiles = {mainFileRelative()};
}

void AppointmentDocument::saveSettings(const SettingsForm& form)
{
    const SaveResult result = pindor::saveSettings(settingsFile(), form);
    if (!result.written) {
        // Nothing was stored: the settings stay in force and the tab keeps what was typed.
        showMessage(u"ErrSichern", {QDir::toNativeSeparators(settingsFile()), result.failure});
        return;
    }
    if (!result.refused.empty())
        showMessage(u"ErrFeld", {refusedFieldsText(result.refused, form)});
    if (result.coordinatesRejected)
        showMessage(u"ErrNoSun");
    // Set before the settings take effect: hiding the tab leaves it, and leaving it after a
    // change evaluates.
    configChanged_ = true;
    loadSettings();
}

Settings AppointmentDocument::storedSettings() const
{
    return readSettings(settingsFile());
}

void AppointmentDocument::saveWindowGeometry(const QSize& size,
                                             const std::optional<QPoint>& position)
{
    writeWindowGeometry(settingsFile(), size, position);
}

void AppointmentDocument::setHolidayFlag(SettingKey key, bool on)
{
    switch (key) {
        case SettingKey::ShowFeasts:
            settings_.ShowFeasts = on;
            break;
        case SettingKey::FeastsD:
            settings_.FeastsD = on;
            break;
        case SettingKey::FeastsUS:
            settings_.FeastsUS = on;
            break;
        default:
            return;
    }
    configChanged_ = true;
}

// ---- re-reads -----------------------------------------------------------------------------

void AppointmentDocument::evaluate()
{
    sequenceRunning_ = true;
    ++evaluationCount_;
    EvaluationInput input = evaluationInput(settings_, programDir_, clock_.today(), selectedDate_);
    input.collectFindings = true;
    effects_->passStarted();
    evaluateMainFile(input, lists_, terminFile_, *effects_);
    effects_->passEnded();
    prepareLoadedFiles();
    // The files as just read are the state later changes are measured against.
    watchLoadedFiles();
    emit listsChanged();
    updateCalendarFile();
    sequenceRunning_ = false;
}

void AppointmentDocument::prepareLoadedFiles()
{
    sortLoadedFiles(lists_.LoadedFiles, mainFileRelative());
    emit loadedFilesChanged();
}

void AppointmentDocument::activate()
{
    if (sequenceRunning_)
        return;
    emit statusText(loadMessage(u"HXSortieren"));
    evaluate();
}

void AppointmentDocument::reload()
{
    if (sequenceRunning_)
        return;
    delMarks();
    evaluate();
    emit mainFileChanged(QFileInfo(terminFile_).fileName());
}

void AppointmentDocument::refresh()
{
    reload();
    // An editor that is still open is no longer waited for.
    if (editorProcess_ != 0)
        stopWatchingEditor();
}

void AppointmentDocument::configurationLeft()
{
    if (configChanged_ && !sequenceRunning_) {
        emit statusText(loadMessage(u"HXSortieren"));
        delMarks();
        evaluate();
    }
    configChanged_ = false;
}

void AppointmentDocument::setLiveReread(bool on)
{
    if (on == liveReread_)
        return;
    liveReread_ = on;
    watchLoadedFiles();
}

void AppointmentDocument::watchLoadedFiles()
{
    QStringList paths;
    if (liveReread_) {
        const QDir programDir(programDir_);
        for (const QString& file : std::as_const(lists_.LoadedFiles))
            paths << QDir::cleanPath(programDir.absoluteFilePath(file));
    }
    filesWatch_.setFiles(paths);
}

void AppointmentDocument::loadedFileChangedOnDisk()
{
    if (!liveReread_)
        return;
    if (sequenceRunning_) {
        // A message box of a re-read is open: read the files again after it.
        QTimer::singleShot(BusyRetryMs, this, &AppointmentDocument::loadedFileChangedOnDisk);
        return;
    }
    reload();
}

// ---- the files ----------------------------------------------------------------------------

void AppointmentDocument::setMainFile(const QString& path)
{
    terminFile_ = QFileInfo(path).absoluteFilePath();
    reload();
}

bool AppointmentDocument::createLinkedFile(const QString& path)
{
    const QString mainFile = QFileInfo(terminFile_).absoluteFilePath();
    const QFileInfo newFile(path);
    const QString newPath = newFile.absoluteFilePath();
    // A dangling link counts as taken too: creating the file would follow it.
    if (newFile.exists() || newFile.isSymLink()) {
        showMessage(u"ErrFileName", {newPath});
        return false;
    }
    QString error;
    if (!createAppointmentFile(newPath, loadMessage(u"TerminDatei"), error)) {
        showMessage(u"ErrNewFile", {newPath, error});
        return false;
    }
    if (!insertFirstLine(mainFile, loadLineFor(newPath, programDir_)))
        showMessage(u"ErrUpdLoad", {terminFile_});
    terminFile_ = mainFile;
    reload();
    return true;
}

void AppointmentDocument::linkCalendar(const QString& path)
{
    const QString mainFile = QFileInfo(terminFile_).absoluteFilePath();
    if (!insertFirstLine(mainFile, loadLineFor(QFileInfo(path).absoluteFilePath(), programDir_)))
        showMessage(u"ErrUpdLoad", {terminFile_});
    terminFile_ = mainFile;
    reload();
}

void AppointmentDocument::openInEditor(const QString& relativeFile)
{
    // The view stays where the user left it while the file is edited.
    emit editorWatched(true);
    if (editorProcess_ != 0) {
        emit statusText(loadMessage(u"ErrEdit"));
        return;
    }
    const QString file = QDir(programDir_).filePath(relativeFile);
    emit statusText(loadMessage(u"EdInfo", {launcher_.defaultApplicationFor(file)}));

    const QPointer<AppointmentDocument> self(this);
    const std::optional<qint64> pid =
        launcher_.openWithDefaultApplication(file, programDir_, [self](qint64 ended) {
            if (self)
                self->editorEnded(ended);
        });
    if (!pid) {
        emit statusText(loadMessage(u"ErrEditNo"));
        emit warningBeep();
        stopWatchingEditor();
        return;
    }
    editorProcess_ = *pid;
    // An editor that handed the file to a running instance of itself has already ended.
    if (editorProcess_ == 0)
        editorEnded(0);
}

void AppointmentDocument::editorEnded(qint64 pid)
{
    if (pid != editorProcess_)
        return;  // no longer watched
    if (sequenceRunning_) {
        // A message box of a re-read is open: read the files again after it.
        const QPointer<AppointmentDocument> self(this);
        QTimer::singleShot(BusyRetryMs, this, [self, pid] {
            if (self)
                self->editorEnded(pid);
        });
        return;
    }
    editorProcess_ = 0;
    delMarks();
    evaluate();
    stopWatchingEditor();
}

void AppointmentDocument::stopWatchingEditor()
{
    editorProcess_ = 0;
    emit editorWatched(false);
}

// ---- the iCalendar file -------------------------------------------------------------------

std::optional<int> AppointmentDocument::exportCalendar(const QString& path)
{
    // The evaluation behind the export has nothing to tell: the window's own evaluation of the
    // same files has told it.
    EvaluationEffects silent;
    const ExportedCalendar written = pindor::exportCalendar(
        lookupExport(settings_, programDir_, terminFile_, clock_.today(), clock_.moment().toUTC()),
        path, silent);
    if (!written.failed())
        return written.eventCount();
    emit message(written.failure());
    return std::nullopt;
}

void AppointmentDocument::updateCalendarFile()
{
    // Every activation evaluates: the same failure is told once, not at every return to the
    // window.
    const DayNumber today = clock_.today();
    const QDateTime stamp = clock_.moment().toUTC();
    if (const auto failure =
            calendarFile_.update(settings_, programDir_, terminFile_, today, stamp))
        emit message(*failure);
    if (const auto failure =
            calendarFolder_.update(settings_, programDir_, terminFile_, today, stamp))
        emit message(*failure);
}

void AppointmentDocument::delMarks()
{
    if (marks_)
        marks_->delMarks();
}

}  // namespace pindor

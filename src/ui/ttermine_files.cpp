// Managing the appointment files themselves: another main file, a new file linked into the main
// file, and a file opened in the desktop's editor, whose end re-reads the files.
#include "appointments/appointmentfiles.h"
#include "calendar/markcalendar.h"
#include "messages/messages.h"
#include "system/effects.h"
#include "system/processlauncher.h"
#include "ttermine.h"

#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QPointer>
#include <QTimer>

namespace pindor {

namespace {

// Entries of the pop-up menu before the file entries: "Liste aktualisieren", "Datei bearbeiten:".
constexpr int FixedPopupEntries = 2;
// How long an editor's end waits while another re-read of the files is still running.
constexpr int BusyRetryMs = 100;

// A menu caption shows '&' as it is instead of making an access key of it.
QString literalCaption(QString text)
{
    return text.replace(u'&', QStringLiteral("&&"));
}

}  // namespace

FileDialogOptions TTermine::appointmentFileDialog(const QString& programDir)
{
    FileDialogOptions options;
    options.title = QStringLiteral("Pindor-Termindatei bestimmen");
    options.nameFilters = {QStringLiteral("Termindateien (*.ini)"),
                           QStringLiteral("Alle Dateien (*)")};
    options.defaultSuffix = QStringLiteral("ini");
    options.directory = programDir;
    return options;
}

void TTermine::LadenClick()
{
    const std::optional<QString> chosen = services_.fileDialogs.chooseFile(FOpen);
    if (!chosen)
        return;
    // A file that is not there is the evaluation's to report.
    TerminFile = QFileInfo(*chosen).absoluteFilePath();
    Reload();
    pcNeuShow();
}

void TTermine::btNeueDateiClick()
{
    const QString mainFile = QFileInfo(TerminFile).absoluteFilePath();
    FOpen.directory = QFileInfo(mainFile).absolutePath();
    const std::optional<QString> chosen = services_.fileDialogs.chooseNewFile(FOpen);
    if (!chosen)
        return;
    const QFileInfo newFile(*chosen);
    const QString newPath = newFile.absoluteFilePath();
    // A dangling link counts as taken too: creating the file would follow it.
    if (newFile.exists() || newFile.isSymLink()) {
        showMessage(u"ErrFileName", {newPath});
        return;
    }
    QString error;
    if (!createAppointmentFile(newPath, loadMessage(u"TerminDatei"), error)) {
        showMessage(u"ErrNewFile", {newPath, error});
        return;
    }
    if (!insertFirstLine(mainFile, loadLineFor(newPath, services_.programDir)))
        showMessage(u"ErrUpdLoad", {TerminFile});
    TerminFile = mainFile;
    Reload();
    pcNeuShow();
}

void TTermine::PopupPrepare()
{
    const QList<QAction*> actions = Popup->actions();
    for (qsizetype i = actions.size() - 1; i >= FixedPopupEntries; --i) {
        Popup->removeAction(actions[i]);
        actions[i]->deleteLater();
    }
    sortLoadedFiles(lists_.LoadedFiles, relativeToProgramDir(TerminFile, services_.programDir));
    for (const QString& file : lists_.LoadedFiles) {
        QAction* item = Popup->addAction(literalCaption(file));
        item->setData(file);
        connect(item, &QAction::triggered, this, [this, item] { PopupActionClick(item); });
    }
}

void TTermine::PopupActionClick(QAction* item)
{
    // The view stays where the user left it while the file is edited.
    ResetIdle->stop();
    if (EditorProcess != 0) {
        setStatus(loadMessage(u"ErrEdit"));
        return;
    }
    const QString file = QDir(services_.programDir).filePath(item->data().toString());
    setStatus(loadMessage(u"EdInfo", {services_.launcher.defaultApplicationFor(file)}));

    const QPointer<TTermine> self(this);
    const std::optional<qint64> pid = services_.launcher.openWithDefaultApplication(
        file, services_.programDir, [self](qint64 ended) {
            if (self)
                self->editorEnded(ended);
        });
    if (!pid) {
        setStatus(loadMessage(u"ErrEditNo"));
        services_.sounds.warningBeep();
        stopWatchingEditor();
        return;
    }
    EditorProcess = *pid;
    // An editor that handed the file to a running instance of itself has already ended.
    if (EditorProcess == 0)
        editorEnded(0);
}

void TTermine::editorEnded(qint64 pid)
{
    if (pid != EditorProcess)
        return;  // no longer watched
    if (sequenceRunning_) {
        // A message box of a re-read is open: read the files again after it.
        const QPointer<TTermine> self(this);
        QTimer::singleShot(BusyRetryMs, this, [self, pid] {
            if (self)
                self->editorEnded(pid);
        });
        return;
    }
    EditorProcess = 0;
    Calendar1->DelMarks();
    evaluateAndShow();
    stopWatchingEditor();
}

void TTermine::stopWatchingEditor()
{
    EditorProcess = 0;
    if (ResetInterval > 0)
        ResetIdle->start();
}

}  // namespace pindor

#include "ttermine.h"

#include "accessiblenames.h"
#include "astro/suntimes.h"
#include "calendar/dateformat.h"
#include "calendar/dates.h"
#include "calendar/markcalendar.h"
#include "configurationtab.h"
#include "dayofyearpanel.h"
#include "evaluationsetup.h"
#include "messages/messages.h"
#include "previewmodel.h"
#include "previewtreeview.h"
#include "programlogo.h"
#include "screenshot.h"
#include "settings/settingswriter.h"
#include "statuspanel.h"
#include "sunpanel.h"
#include "system/clock.h"
#include "system/effects.h"
#include "system/ticks.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QSlider>
#include <QStatusBar>
#include <QTimer>

namespace pindor {

namespace {

constexpr int FirstCopyrightYear = 2012;
// How long after its own message box closed an activation still counts as the return from it.
constexpr int OwnBoxActivationMs = 500;
const char* const AuthorMail = "mailto:pindor@users.noreply.invalid?subject=Pindor";

}  // namespace

TTermine::TTermine(const TTermineServices& services, QWidget* parent)
    : QMainWindow(parent), services_(services), FOpen(appointmentFileDialog(services.programDir))
{
    setObjectName(QStringLiteral("Termine"));
    setWindowTitle(QStringLiteral("Pindor"));
    setWindowIcon(programIcon());
    setMinimumSize(MinimumWidth, MinimumHeight);
    setFont(QFont(QStringLiteral("Arial"), 8));

    createPages();
    createStatusBar();
    createMenus();
    createHelp();
    placeProgramLinks();

    ResetIdle = new QTimer(this);
    ResetIdle->setObjectName(QStringLiteral("ResetIdle"));
    ResetIdle->setInterval(1000);
    connect(ResetIdle, &QTimer::timeout, this, &TTermine::ResetIdleOnTimer);
    ResetIdle->start();
    ownBoxClosed_ = new QTimer(this);
    ownBoxClosed_->setSingleShot(true);
    ownBoxClosed_->setInterval(OwnBoxActivationMs);
    connect(ownBoxClosed_, &QTimer::timeout, this, [this] { ignoreNextActivation_ = false; });
    qApp->installEventFilter(this);

    LoadSettings(0);
    for (QWidget* part : {pcTermine, static_cast<QWidget*>(statusBar()), footer_})
        nameControlsByCaptionOrHint(part);
    lbCopyright->setText(QStringLiteral("<a href=\"mail\">\u00a9 %1\u2013%2 Pindor</a>")
                             .arg(FirstCopyrightYear)
                             .arg(toYmd(services_.clock.today()).year));
}

TTermine::~TTermine()
{
    qApp->removeEventFilter(this);
    // Children are destroyed after this object's members: a field losing the focus then must
    // not reach the window.
    disconnectEntryFields();
    ClearLists(lists_);
}

// ---- events -------------------------------------------------------------------------------

bool TTermine::event(QEvent* event)
{
    // Activation runs when the window becomes the active one, not on a repeated notice.
    if (event->type() == QEvent::WindowActivate && !active_) {
        active_ = true;
        if (!firstActivationSeen_)
            keepOnScreen();
        firstActivationSeen_ = true;
        FormActivate();
    } else if (event->type() == QEvent::WindowDeactivate) {
        active_ = false;
    }
    return QMainWindow::event(event);
}

void TTermine::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    FormResize();
}

void TTermine::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    FormResize();
}

void TTermine::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Without a window manager (Xvfb, offscreen) nothing activates the window: the first showing
    // counts as an activation all the same.
    if (firstShowSeen_)
        return;
    firstShowSeen_ = true;
    QTimer::singleShot(0, this, [this] {
        keepOnScreen();
        if (active_)
            return;
        active_ = true;
        FormActivate();
    });
}

void TTermine::closeEvent(QCloseEvent* event)
{
    // Some window managers keep the close box whatever the window asks for. While NoClose is
    // set, their close request (a spontaneous event) is refused; the program's own closing and
    // the end of the session close without one and still end the program.
    if (settings_.NoClose && event->spontaneous()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

bool TTermine::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::MouseMove:
        case QEvent::Wheel:
            recordInput();
            break;
        case QEvent::MouseButtonDblClick:
            recordInput();
            if (watched == statusBar() || watched == statusPanel0_ || watched == statusPanel1_ ||
                watched == CapCurrDate || watched == Jahr) {
                SBarDblClick();
                return true;
            }
            break;
        default:
            break;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TTermine::recordInput()
{
    // Input seen only while this program is active: time spent in other programs counts as idle.
    if (QApplication::activeWindow())
        LastInput = services_.ticks.milliseconds();
}

// ---- lifecycle ----------------------------------------------------------------------------

void TTermine::FormActivate()
{
    if (sequenceRunning_)
        return;
    if (ignoreNextActivation_) {
        ignoreNextActivation_ = false;
        return;
    }
    if (MaximizePending)
        showMaximized();
    MaximizePending = false;

    Jahr->setText(monthCaption(Calendar1->CalendarDate()));
    Jahr->repaint();
    setStatus(loadMessage(u"HXSortieren"));
    setStatusDate(
        formatDateTime(messageText(u"HXDateFormat"), DateTime::fromDay(Calendar1->CalendarDate())) +
        QString(15, u' '));
    evaluateAndShow();
}

void TTermine::Reload()
{
    if (sequenceRunning_)
        return;
    Calendar1->DelMarks();
    evaluateAndShow();
    setWindowTitle(QStringLiteral("Pindor \u2022 ") + QFileInfo(TerminFile).fileName());
}

void TTermine::evaluateAndShow()
{
    sequenceRunning_ = true;
    ++evaluationCount_;
    evaluateMainFile(evaluationInput(), lists_, TerminFile, *this);
    PopupPrepare();
    BuildTree();
    sequenceRunning_ = false;
    scheduleScreenshotIfRequested(this);
}

EvaluationInput TTermine::evaluationInput() const
{
    return pindor::evaluationInput(settings_, services_.programDir, services_.clock.today(),
                                   Calendar1->CalendarDate());
}

void TTermine::Listeaktualisieren1Click()
{
    Reload();
    // An editor that is still open is no longer waited for.
    if (editorProcess() != 0)
        stopWatchingEditor();
}

void TTermine::ResetIdleOnTimer()
{
    if (ResetInterval <= 0)
        return;
    if (Calendar1->CalendarDate() == services_.clock.today())
        return;
    const std::uint32_t idle = services_.ticks.milliseconds() - LastInput;
    if (idle <= std::uint32_t(ResetInterval))
        return;
    SBarDblClick();
    services_.sounds.tone(440, 50);
}

void TTermine::SchliessenClick()
{
    LoadSettings(1);
    close();
    QApplication::quit();
}

void TTermine::lbCopyrightClick()
{
    services_.urls.openUrl(QUrl(QString::fromLatin1(AuthorMail)));
}

// ---- views --------------------------------------------------------------------------------

void TTermine::BuildTree()
{
    const PreviewInput input{Calendar1->CalendarDate(), services_.clock.today(), Preview};
    const PreviewTree tree = buildPreview(lists_.ResultList, input);
    TreeErgebnis->showTree(tree);
    CapCurrDate->setText(tree.CapCurrDate);
    Jahr->setText(tree.Jahr);
    showStatus(tree.status);
}

// No "searching and sorting" hint here: no evaluation follows, the rebuild takes milliseconds,
// and repainting the status bar at once would draw the old tree once more as well.
void TTermine::Calendar1Change()
{
    if (passingDate_)
        return;
    TreeErgebnis->setUpdatesEnabled(false);
    BuildTree();
    TreeErgebnis->setUpdatesEnabled(true);
    if (!PSun->isHidden())
        SunTimes(DateTime::fromDay(Calendar1->CalendarDate()));
}

void TTermine::SunTimes(DateTime derTag)
{
    if (!PSun->showSunTimes(computeSunTimes(derTag, Sunrise)))
        showMessage(u"ErrNoSun");
}

// ---- the evaluation's effects -------------------------------------------------------------

void TTermine::setStatus(const QString& text)
{
    statusPanel0_->showText(text);
    statusPanel0_->repaint();
}

// An immediate repaint draws every pending change of the window, not only the status bar, so
// text that is shown right before control returns to the event loop is drawn with the window.
void TTermine::showStatus(const QString& text)
{
    statusPanel0_->showText(text);
    statusPanel0_->update();
}

void TTermine::setStatusDate(const QString& text)
{
    statusPanel1_->setText(text);
    statusPanel1_->repaint();
}

void TTermine::showMessage(QStringView id, const QStringList& args)
{
    const CatalogueMessage shown = catalogueMessage(id, args);
    services_.messages.show(shown.kind, shown.text);
}

void TTermine::statusText(const CatalogueMessage& message)
{
    setStatus(message.text);
}

void TTermine::message(const CatalogueMessage& message)
{
    // Closing the box activates the window again; that activation must not evaluate again. The
    // time counts from the closing of the box, however long it was open.
    ownBoxClosed_->stop();
    ignoreNextActivation_ = true;
    services_.messages.show(message.kind, message.text);
    ownBoxClosed_->start();
}

void TTermine::warningBeep()
{
    services_.sounds.warningBeep();
}

void TTermine::mainFileSwitched(const QString& fileName)
{
    setWindowTitle(QStringLiteral("Pindor \u2022 ") + fileName);
}

void TTermine::delMarks()
{
    Calendar1->DelMarks();
}

void TTermine::setMark(int day, int month, int year, TMarkTypeSet types)
{
    Calendar1->SetMark(day, month, year, types);
}

void TTermine::marksDone()
{
    applyColours();
}

}  // namespace pindor

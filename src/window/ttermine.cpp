#include "window/ttermine.h"

#include "calendar/dateformat.h"
#include "messages/messages.h"
#include "preview/previewmodel.h"
#include "system/effects.h"
#include "window/accessiblenames.h"
#include "window/configuration/configurationtab.h"
#include "window/configurationbinding.h"
#include "window/controls/interfacefont.h"
#include "window/entry/entrypage.h"
#include "window/fileactions.h"
#include "window/findingslist.h"
#include "window/help/helppage.h"
#include "window/idlereset.h"
#include "window/ownboxguard.h"
#include "window/preview/previewpage.h"
#include "window/preview/printactions.h"
#include "window/preview/programlogo.h"
#include "window/windowstatusbar.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace pindor {

TTermine::TTermine(const WindowServices& services, QWidget* parent)
    : QMainWindow(parent),
      services_(services),
      document_(services.clock, services.launcher, services.programDir),
      placer_(*this, services.platform, QSize(MinimumWidth, MinimumHeight)),
      shownDate_(services.clock)
{
    setObjectName(QStringLiteral("Termine"));
    setWindowTitle(QStringLiteral("Pindor"));
    setWindowIcon(programIcon());
    setFont(interfaceFont());

    idleReset_ =
        new IdleReset(services_.clock, services_.ticks, services_.sounds, shownDate_, this);
    fileActions_ = new FileActions(document_, services_.fileDialogs, this);
    findingsList_ = new FindingsList(document_, this);
    createPages();
    statusBar_ = new WindowStatusBar;
    setStatusBar(statusBar_);
    connect(statusBar_, &WindowStatusBar::doubleClicked, &shownDate_,
            &DateNavigator::returnToToday);
    createHelp();
    configuration_->placeProgramLinks();
    ownBox_ = new OwnBoxGuard(this);
    connectDocument();
    connectPages();
    setMinimumSize(placer_.smallestSize());

    document_.setMarkSink(&pcTermine->marks());
    document_.loadSettings();
    // After the settings: some hints (the track bar's range) come from them.
    for (QWidget* part :
         {static_cast<QWidget*>(pcTermine), static_cast<QWidget*>(statusBar_), footer_})
        nameControlsByCaptionOrHint(part);
}

TTermine::~TTermine()
{
    document_.setMarkSink(nullptr);
}

// ---- construction -------------------------------------------------------------------------

void TTermine::createPages()
{
    PC = new QTabWidget;
    PC->setObjectName(QStringLiteral("PC"));
    pcTermine = new PreviewPage(document_, shownDate_, services_.clock, services_.sounds,
                                services_.messages, services_.urls);
    printActions_ = new PrintActions(document_, shownDate_, services_.clock, services_.printDialogs,
                                     services_.fileDialogs, services_.messages, this);
    pcTermine->addPrintActions(printActions_->printAction(), printActions_->pdfAction());
    pcNeu = new EntryPage(document_, services_.clock, services_.sounds, services_.messages);
    pcKonfiguration = new ConfigurationTab(services_.sounds);
    configuration_ = new ConfigurationBinding(*pcKonfiguration, document_, *fileActions_,
                                              services_.messages, this);
    connect(pcKonfiguration, &ConfigurationTab::kfDTypeChanged, pcNeu, &EntryPage::ComboArtChange);
    // After the tool box has laid out the panel it opens.
    connect(pcKonfiguration, &ConfigurationTab::openPanelChanged, this, &TTermine::growForOpenPanel,
            Qt::QueuedConnection);
    pcHilfe = new HelpPage(services_.clock, services_.sounds, services_.urls);
    PC->addTab(pcTermine, QStringLiteral("Vorschau"));
    PC->addTab(pcNeu, QStringLiteral("Neuer Termin"));
    PC->addTab(pcKonfiguration, QStringLiteral("Konfiguration"));
    PC->addTab(pcHilfe, QStringLiteral("Hilfe"));
    connect(PC, &QTabWidget::currentChanged, this, &TTermine::PCChange);

    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(3, 3, 3, 0);
    layout->addWidget(PC, 1);
    footer_ = createFooter();
    layout->addWidget(footer_);
    setCentralWidget(central);
}

QWidget* TTermine::createFooter()
{
    auto* footer = new QWidget;
    auto* layout = new QHBoxLayout(footer);
    layout->setContentsMargins(0, 0, 0, 0);
    Schliessen = new QPushButton(QStringLiteral("&Schlie\u00dfen"));
    Schliessen->setObjectName(QStringLiteral("Schliessen"));
    Schliessen->setToolTip(QStringLiteral("Pindor verlassen und Fenstergr\u00f6\u00dfe speichern"));
    connect(Schliessen, &QPushButton::clicked, this, &TTermine::SchliessenClick);

    layout->addStretch(1);
    layout->addWidget(Schliessen);
    return footer;
}

void TTermine::connectDocument()
{
    AppointmentDocument* document = &document_;
    connect(document, &AppointmentDocument::settingsApplied, this, &TTermine::applySettings);
    connect(document, &AppointmentDocument::statusText, statusBar_, &WindowStatusBar::setStatus);
    connect(document, &AppointmentDocument::message, this, &TTermine::showDocumentMessage);
    connect(document, &AppointmentDocument::warningBeep, this,
            [this] { services_.sounds.warningBeep(); });
    connect(document, &AppointmentDocument::mainFileChanged, this, [this](const QString& name) {
        const QString title = QStringLiteral("Pindor \u2022 ") + name;
        // Every re-read names the main file; only a new one is news.
        if (title == windowTitle())
            return;
        setWindowTitle(title);
        // The title is the window's name for a screen reader, and Qt reports no new title.
        QAccessibleEvent renamed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
    });
    connect(document, &AppointmentDocument::loadedFilesChanged, pcTermine,
            &PreviewPage::PopupPrepare);
    connect(document, &AppointmentDocument::listsChanged, this, &TTermine::showEvaluation);
    connect(document, &AppointmentDocument::listsChanged, pcNeu, &EntryPage::showNextDates);
    connect(document, &AppointmentDocument::editorWatched, this, [this](bool watching) {
        if (watching)
            idleReset_->stop();
        else
            idleReset_->restart();
    });
}

void TTermine::connectPages()
{
    connect(pcTermine, &PreviewPage::treeStatus, statusBar_, &WindowStatusBar::showStatus);
    // The centre of the next evaluation.
    connect(&shownDate_, &DateNavigator::dateChanged, &document_,
            &AppointmentDocument::setSelectedDate);
    connect(pcTermine, &PreviewPage::dayDoubleClicked, this, [this](DayNumber date) {
        PC->setCurrentWidget(pcNeu);
        pcNeu->startNewEntry(date);
    });
    connect(pcTermine, &PreviewPage::refreshRequested, &document_, &AppointmentDocument::refresh);
    connect(pcTermine, &PreviewPage::fileToEdit, &document_, &AppointmentDocument::openInEditor);
    connect(pcTermine, &PreviewPage::calendarExportRequested, fileActions_,
            &FileActions::exportCalendar);
    connect(pcTermine, &PreviewPage::findingsRequested, findingsList_, &FindingsList::show);
    connect(printActions_, &PrintActions::statusText, statusBar_, &WindowStatusBar::setStatus);
    connect(idleReset_, &IdleReset::resetRequested, &shownDate_, &DateNavigator::returnToToday);

    connect(pcNeu, &EntryPage::addStarted, idleReset_, &IdleReset::hold);
    connect(pcNeu, &EntryPage::lineAppended, &document_, &AppointmentDocument::reload);
    connect(pcNeu, &EntryPage::addFinished, this, &TTermine::addFinished);
    connect(pcNeu, &EntryPage::loadFileRequested, fileActions_, &FileActions::LadenClick);
    connect(pcNeu, &EntryPage::newFileRequested, fileActions_, &FileActions::btNeueDateiClick);
    connect(fileActions_, &FileActions::filesChanged, pcNeu, &EntryPage::pcNeuShow);
    connect(fileActions_, &FileActions::statusText, statusBar_, &WindowStatusBar::setStatus);
    connect(pcNeu, &EntryPage::statusText, this, [this](const QString& text) {
        statusBar_->setStatus(text);
        statusBar_->repaint();
    });
}

// ---- events -------------------------------------------------------------------------------

bool TTermine::event(QEvent* event)
{
    if (event->type() == QEvent::ApplicationFontChange)
        followDesktopFont(event);
    // The window manager frames the window with a move, a resize or an activation.
    const QEvent::Type type = event->type();
    if (type == QEvent::Move || type == QEvent::Resize || type == QEvent::WindowActivate)
        placer_.keepNewFrameOnScreen();
    // Activation runs when the window becomes the active one, not on a repeated notice.
    if (event->type() == QEvent::WindowActivate && !active_) {
        active_ = true;
        if (!firstActivationSeen_)
            placer_.keepOnScreen();
        firstActivationSeen_ = true;
        FormActivate();
    } else if (event->type() == QEvent::WindowDeactivate) {
        active_ = false;
    }
    if (type == QEvent::Show || type == QEvent::Hide || type == QEvent::WindowStateChange)
        followFileChangesWhileShown();
    return QMainWindow::event(event);
}

// A file changed on disk is read again while the user can see the window; a hidden or minimised
// window reads the files when it is activated again.
void TTermine::followFileChangesWhileShown()
{
    document_.setLiveReread(isVisible() && !isMinimized());
}

// The desktop's font changed. Qt tells only the windows: the window takes the new font and
// passes the news on to the controls that size their own fonts from it (the tree, the help).
void TTermine::followDesktopFont(QEvent* event)
{
    setFont(interfaceFont());
    for (QWidget* control : findChildren<QWidget*>())
        QCoreApplication::sendEvent(control, event);
    placer_.followFont();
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
    placer_.shown();
    QTimer::singleShot(0, this, [this] {
        placer_.keepOnScreen();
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
    if (document_.settings().NoClose && event->spontaneous()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

// ---- lifecycle ----------------------------------------------------------------------------

void TTermine::FormActivate()
{
    if (document_.isEvaluating())
        return;
    if (ownBox_->takeReturn())
        return;
    placer_.maximizeIfPending();

    pcTermine->showMonthCaption();
    statusBar_->setStatusDate(statusDateText(shownDate_.date()));
    document_.activate();
}

void TTermine::showEvaluation()
{
    pcTermine->BuildTree();
    // The notice of lines not understood and their list follow every evaluation.
    pcTermine->showFindingsCount(document_.findings().size());
    findingsList_->update();
    if (!std::exchange(firstEvaluationShown_, true))
        emit firstEvaluationShown();
}

void TTermine::SchliessenClick()
{
    // The size without the frame, as resize() takes it back: otherwise the window would grow by
    // its decoration on every start. A position the platform cannot tell is not written.
    document_.saveWindowGeometry(size(), placer_.knownPosition());
    close();
    QApplication::quit();
}

void TTermine::PCChange(int index)
{
    QWidget* shown = PC->widget(index);
    const bool configuration = shown == pcKonfiguration;
    if (configShown_ && !configuration)
        document_.configurationLeft();
    const bool opened = configuration && !configShown_;
    configShown_ = configuration;
    if (opened) {
        configuration_->fill();
        FormResize();
        // Once the tab's layout has settled.
        QTimer::singleShot(0, this, &TTermine::growForOpenPanel);
    }
    if (shown == pcNeu)
        pcNeu->pcNeuShow();
}

void TTermine::addFinished(bool attempted)
{
    idleReset_->release();
    if (!attempted)
        return;
    if (stayInEntryForm())
        pcNeu->pcNeuShow();
    else
        PC->setCurrentWidget(pcTermine);
}

void TTermine::applySettings()
{
    const Settings& settings = document_.settings();
    PC->setTabVisible(PC->indexOf(pcKonfiguration), !settings.ConfigHidden);
    pcTermine->applySettings();
    idleReset_->setResettime(settings.Resettime);
    placer_.applySettings(settings);
    if (settings.NoClose) {
        setWindowFlag(Qt::WindowCloseButtonHint, false);
        setWindowFlag(Qt::WindowSystemMenuHint, false);
        Schliessen->hide();
    }
    // The box is used while the program runs; the file gives its state at start and after a save.
    pcKonfiguration->setField(SettingKey::OnlyOne,
                              fieldText(settingRow(SettingKey::OnlyOne), settings));
}

void TTermine::growForOpenPanel()
{
    // A larger desktop font makes the panels taller than the designed window: where the screen
    // has the room, the window grows until the open panel shows whole instead of scrolling.
    if (PC->currentWidget() != pcKonfiguration || isMaximized() || isFullScreen() || !screen())
        return;
    const int missing = pcKonfiguration->openPanelHeightMissing();
    const QRect available = screen()->availableGeometry();
    const QRect frame = frameGeometry();
    const int grow = std::min(missing, available.height() - frame.height());
    if (grow <= 0)
        return;
    resize(width(), height() + grow);
    const int below = frame.bottom() + grow - available.bottom();
    if (below > 0)
        move(x(), y() - below);
}

void TTermine::FormResize()
{
    // Where the platform cannot tell the place, the place the settings gave.
    if (PC->isTabVisible(PC->indexOf(pcKonfiguration)))
        configuration_->showWindowGeometry(size(), placer_.shownPosition());
}

bool TTermine::stayInEntryForm() const
{
    return pcKonfiguration->field(SettingKey::OnlyOne) == u"0";
}

// ---- message boxes -------------------------------------------------------------------------

void TTermine::showDocumentMessage(const CatalogueMessage& message)
{
    const auto show = [this, &message] { services_.messages.show(message.kind, message.text); };
    if (document_.isEvaluating())
        ownBox_->showBox(show);
    else
        show();
}

void TTermine::showMessage(QStringView id)
{
    pindor::showMessage(services_.messages, id);
}

// ---- a reminder's "Anzeigen" --------------------------------------------------------------

void TTermine::showDay(DayNumber day)
{
    PC->setCurrentWidget(pcTermine);
    shownDate_.setDate(day);
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
}

}  // namespace pindor

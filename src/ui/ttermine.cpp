#include "ttermine.h"

#include "app/messages.h"
#include "app/settings_writer.h"
#include "astro/suntimes.h"
#include "calendar/dateformat.h"
#include "calendar/dates.h"
#include "calendar/markcalendar.h"
#include "dayofyearpanel.h"
#include "previewmodel.h"
#include "previewtreeview.h"
#include "screenshot.h"
#include "sunpanel.h"
#include "system/clock.h"
#include "system/effects.h"
#include "system/ticks.h"

#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>

namespace pindor {

namespace {

constexpr int StatusPanel0Width = 272;
constexpr int StatusPanel1Width = 250;
constexpr int FirstCopyrightYear = 2012;
// How long after an evaluation an activation still counts as the return from its own message box.
constexpr int OwnBoxActivationMs = 500;
const char* const AuthorMail = "mailto:pindor@users.noreply.invalid?subject=Pindor";

QLabel* boldLabel(const QString& name, Qt::Alignment alignment)
{
    auto* label = new QLabel;
    label->setObjectName(name);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
}

}  // namespace

TTermine::TTermine(const TTermineServices& services, QWidget* parent)
    : QMainWindow(parent), services_(services)
{
    setObjectName(QStringLiteral("Termine"));
    setWindowTitle(QStringLiteral("Pindor"));
    setMinimumSize(MinimumWidth, MinimumHeight);
    setFont(QFont(QStringLiteral("Arial"), 8));

    createPages();
    createStatusBar();
    createMenus();

    ResetIdle = new QTimer(this);
    ResetIdle->setInterval(1000);
    connect(ResetIdle, &QTimer::timeout, this, &TTermine::ResetIdleOnTimer);
    ResetIdle->start();
    ownBoxClosed_ = new QTimer(this);
    ownBoxClosed_->setSingleShot(true);
    ownBoxClosed_->setInterval(OwnBoxActivationMs);
    connect(ownBoxClosed_, &QTimer::timeout, this, [this] { ignoreNextActivation_ = false; });
    qApp->installEventFilter(this);

    LoadSettings(0);
    lbCopyright->setText(QStringLiteral("<a href=\"mail\">\u00a9 %1\u2013%2 Pindor</a>")
                             .arg(FirstCopyrightYear)
                             .arg(toYmd(services_.clock.today()).year));
}

TTermine::~TTermine()
{
    qApp->removeEventFilter(this);
    ClearLists(lists_);
}

// ---- construction -------------------------------------------------------------------------

void TTermine::createPages()
{
    PC = new QTabWidget;
    PC->setObjectName(QStringLiteral("PC"));
    pcTermine = createPreviewPage();
    pcNeu = new QWidget;
    pcNeu->setObjectName(QStringLiteral("pcNeu"));
    pcKonfiguration = new QWidget;
    pcKonfiguration->setObjectName(QStringLiteral("pcKonfiguration"));
    pcHilfe = new QWidget;
    pcHilfe->setObjectName(QStringLiteral("pcHilfe"));
    PC->addTab(pcTermine, QStringLiteral("Vorschau"));
    PC->addTab(pcNeu, QStringLiteral("Neuer Termin"));
    PC->addTab(pcKonfiguration, QStringLiteral("Konfiguration"));
    PC->addTab(pcHilfe, QStringLiteral("Hilfe"));

    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(3, 3, 3, 0);
    layout->addWidget(PC, 1);
    layout->addWidget(createFooter());
    setCentralWidget(central);
}

QWidget* TTermine::createPreviewPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("pcTermine"));
    CapCurrDate = boldLabel(QStringLiteral("CapCurrDate"), Qt::AlignLeft);
    CapCurrDate->setToolTip(QStringLiteral("Auf Systemdatum setzen"));
    CapCurrDate->installEventFilter(this);
    TreeErgebnis = new PreviewTreeView;
    connect(TreeErgebnis, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { Popup->exec(TreeErgebnis->viewport()->mapToGlobal(pos)); });

    auto* left = new QVBoxLayout;
    left->addWidget(CapCurrDate);
    left->addWidget(TreeErgebnis, 1);

    auto* layout = new QHBoxLayout(page);
    layout->addLayout(left, 1);
    layout->addWidget(createCalendarColumn(), 0, Qt::AlignTop);
    return page;
}

QWidget* TTermine::createCalendarColumn()
{
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);

    Jahr = boldLabel(QStringLiteral("Jahr"), Qt::AlignRight);
    Jahr->setToolTip(QStringLiteral("Auf Systemdatum setzen - Rechtsklick f\u00fcr Monatsauswahl"));
    Jahr->setContextMenuPolicy(Qt::CustomContextMenu);
    Jahr->installEventFilter(this);
    connect(Jahr, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { pmJahr->exec(Jahr->mapToGlobal(pos)); });

    Calendar1 = new TMarkCalendar(&services_.clock);
    Calendar1->setObjectName(QStringLiteral("Calendar1"));
    Calendar1->setFixedSize(198, 171);
    Calendar1->setFont(QFont(QStringLiteral("Arial"), 8));
    Calendar1->setStartOfWeek(1);
    Calendar1->setToolTip(QStringLiteral("Doppelklicken auf Tag, um neuen Termin einzutragen."));
    connect(Calendar1, &TMarkCalendar::changed, this, &TTermine::Calendar1Change);

    dayOfYear_ = new DayOfYearPanel;
    PSun = new SunPanel(dayOfYear_);
    PSun->hide();

    layout->addWidget(Jahr);
    layout->addWidget(Calendar1);
    layout->addWidget(createNavigationRow());
    layout->addWidget(dayOfYear_);
    layout->addWidget(PSun);
    layout->addStretch(1);
    return column;
}

QWidget* TTermine::createNavigationRow()
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    const auto stepButton = [this](const QString& name, const QString& caption,
                                   const QString& hint) {
        auto* button = new QPushButton(caption);
        button->setObjectName(name);
        button->setFixedSize(20, 20);
        button->setToolTip(hint);
        button->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(button, &QWidget::customContextMenuRequested, this,
                [this, button](const QPoint& pos) { pmMonate->exec(button->mapToGlobal(pos)); });
        return button;
    };
    BZurueck = stepButton(QStringLiteral("BZurueck"), QStringLiteral("<"),
                          QStringLiteral("Voriger Monat - Schnellwahl mit Rechtsklick"));
    BVor = stepButton(QStringLiteral("BVor"), QStringLiteral(">"),
                      QStringLiteral("N\u00e4chster Monat - Schnellwahl mit Rechtsklick"));
    connect(BZurueck, &QPushButton::clicked, this, &TTermine::BZurueckClick);
    connect(BVor, &QPushButton::clicked, this, &TTermine::BVorClick);

    MonatTrackBar = new QSlider(Qt::Horizontal);
    MonatTrackBar->setObjectName(QStringLiteral("MonatTrackBar"));
    MonatTrackBar->setTickPosition(QSlider::TicksAbove);
    MonatTrackBar->setToolTip(QStringLiteral("Anzeigemonat +/- 23"));
    connect(MonatTrackBar, &QSlider::valueChanged, this, &TTermine::MonatTrackBarChange);
    // The position shows above the handle while it is dragged.
    connect(MonatTrackBar, &QSlider::sliderMoved, this, [this](int position) {
        QToolTip::showText(MonatTrackBar->mapToGlobal(QPoint(MonatTrackBar->width() / 2, -24)),
                           QString::number(position), MonatTrackBar);
    });

    layout->addWidget(BZurueck);
    layout->addWidget(MonatTrackBar, 1);
    layout->addWidget(BVor);
    return row;
}

QWidget* TTermine::createFooter()
{
    auto* footer = new QWidget;
    auto* layout = new QHBoxLayout(footer);
    layout->setContentsMargins(0, 0, 0, 0);
    lbCopyright = new QLabel;
    lbCopyright->setObjectName(QStringLiteral("lbCopyright"));
    lbCopyright->setToolTip(QStringLiteral("E-Mail an den Autor"));
    lbCopyright->setCursor(Qt::PointingHandCursor);
    connect(lbCopyright, &QLabel::linkActivated, this, &TTermine::lbCopyrightClick);

    Schliessen = new QPushButton(QStringLiteral("&Schlie\u00dfen"));
    Schliessen->setObjectName(QStringLiteral("Schliessen"));
    Schliessen->setToolTip(QStringLiteral("Pindor verlassen und Fenstergr\u00f6\u00dfe speichern"));
    connect(Schliessen, &QPushButton::clicked, this, &TTermine::SchliessenClick);

    layout->addWidget(lbCopyright);
    layout->addStretch(1);
    layout->addWidget(Schliessen);
    return footer;
}

void TTermine::createStatusBar()
{
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("SBar"));
    bar->setSizeGripEnabled(false);
    bar->setToolTip(
        QStringLiteral("Status & Systemdatum. Doppelklick setzt Pindor auf das angezeigte Datum"));
    bar->setCursor(Qt::PointingHandCursor);
    statusPanel0_ = new QLabel(QStringLiteral("Bereit"));
    statusPanel0_->setObjectName(QStringLiteral("SBarPanel0"));
    statusPanel0_->setFixedWidth(StatusPanel0Width);
    statusPanel1_ = new QLabel(QStringLiteral("Aktuelles Datum"));
    statusPanel1_->setObjectName(QStringLiteral("SBarPanel1"));
    statusPanel1_->setFixedWidth(StatusPanel1Width);
    statusPanel1_->setAlignment(Qt::AlignCenter);
    bar->addWidget(statusPanel0_);
    bar->addWidget(statusPanel1_);
    for (QWidget* w : {static_cast<QWidget*>(bar), static_cast<QWidget*>(statusPanel0_),
                       static_cast<QWidget*>(statusPanel1_)})
        w->installEventFilter(this);
}

void TTermine::createMenus()
{
    Popup = new QMenu(this);
    Popup->setObjectName(QStringLiteral("Popup"));
    QAction* refresh = Popup->addAction(QStringLiteral("Liste aktualisieren"));
    refresh->setObjectName(QStringLiteral("Listeaktualisieren1"));
    connect(refresh, &QAction::triggered, this, &TTermine::Listeaktualisieren1Click);

    pmMonate = new QMenu(this);
    pmMonate->setObjectName(QStringLiteral("pmMonate"));
    for (int month = 1; month <= 12; ++month) {
        QAction* action = pmMonate->addAction(germanMonthName(month));
        action->setCheckable(true);
        action->setData(month);
        connect(action, &QAction::triggered, this, [this, month] { pmMonateWahl(month); });
    }
    connect(pmMonate, &QMenu::aboutToShow, this, &TTermine::pmMonatePopup);

    pmJahr = new QMenu(this);
    pmJahr->setObjectName(QStringLiteral("pmJahr"));
    connect(pmJahr, &QMenu::aboutToShow, this, &TTermine::pmJahrPopup);
}

// ---- events -------------------------------------------------------------------------------

bool TTermine::event(QEvent* event)
{
    // Activation runs when the window becomes the active one, not on a repeated notice.
    if (event->type() == QEvent::WindowActivate && !active_) {
        active_ = true;
        FormActivate();
    } else if (event->type() == QEvent::WindowDeactivate) {
        active_ = false;
    }
    return QMainWindow::event(event);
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
        if (active_)
            return;
        active_ = true;
        FormActivate();
    });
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
    EvaluationInput input;
    input.selectedDate = Calendar1->CalendarDate();
    input.lookup = MonatTrackBar->maximum();
    input.today = services_.clock.today();
    input.holidays = {settings_.ShowFeasts, settings_.FeastsD, settings_.FeastsUS};
    input.sunrise = Sunrise;
    input.programDir = services_.programDir;
    return input;
}

void TTermine::Listeaktualisieren1Click()
{
    Reload();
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

void TTermine::PopupPrepare()
{
    // The entries after "Datei bearbeiten:" list the files of the last evaluation.
    const QList<QAction*> actions = Popup->actions();
    for (int i = 1; i < actions.size(); ++i) {
        Popup->removeAction(actions[i]);
        actions[i]->deleteLater();
    }
    QAction* heading = Popup->addAction(QStringLiteral("Datei bearbeiten:"));
    heading->setObjectName(QStringLiteral("Dateibearbeiten1"));
    heading->setEnabled(false);
    for (const QString& file : lists_.LoadedFiles)
        Popup->addAction(file)->setEnabled(false);
}

// ---- views --------------------------------------------------------------------------------

void TTermine::BuildTree()
{
    const PreviewInput input{Calendar1->CalendarDate(), services_.clock.today(), Preview};
    const PreviewTree tree = buildPreview(lists_.ResultList, input);
    TreeErgebnis->showTree(tree);
    CapCurrDate->setText(tree.CapCurrDate);
    Jahr->setText(tree.Jahr);
    setStatus(tree.status);
}

void TTermine::Calendar1Change()
{
    setStatus(loadMessage(u"HXSortieren"));
    TreeErgebnis->setUpdatesEnabled(false);
    BuildTree();
    TreeErgebnis->setUpdatesEnabled(true);
    if (!PSun->isHidden())
        SunTimes(DateTime::fromDay(Calendar1->CalendarDate()));
}

void TTermine::SunTimes(DateTime derTag)
{
    if (!PSun->showSunTimes(computeSunTimes(derTag, Sunrise)))
        showMessage(MessageKind::Error, QStringLiteral("ErrNoSun"));
}

// ---- the evaluation's effects -------------------------------------------------------------

void TTermine::setStatus(const QString& text)
{
    statusPanel0_->setText(text);
    statusPanel0_->repaint();
}

void TTermine::setStatusDate(const QString& text)
{
    statusPanel1_->setText(text);
    statusPanel1_->repaint();
}

void TTermine::showMessage(MessageKind kind, const QString& id, const QStringList& args)
{
    services_.messages.show(kind, loadMessage(id, args));
}

void TTermine::statusText(const QString&, const QString& text)
{
    setStatus(text);
}

void TTermine::message(MessageKind kind, const QString&, const QString& text)
{
    // Closing the box activates the window again; that activation must not evaluate again. The
    // time counts from the closing of the box, however long it was open.
    ownBoxClosed_->stop();
    ignoreNextActivation_ = true;
    services_.messages.show(kind, text);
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
    Calendar1->setColorOnce(settings_.ColorOnce);
    Calendar1->setColorSession(settings_.ColorSession);
    Calendar1->setColorExternal(settings_.ColorExternal);
    Calendar1->setColorRepeat(settings_.ColorRepeat);
    Calendar1->setColorFeasts(settings_.ColorFeasts);
    Calendar1->update();
}

}  // namespace pindor

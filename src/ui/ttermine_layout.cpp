// The window's controls and their layout.
#include "calendar/dateformat.h"
#include "calendar/markcalendar.h"
#include "columnscrollarea.h"
#include "configurationtab.h"
#include "dayofyearpanel.h"
#include "helppage.h"
#include "messages/messages.h"
#include "monthtrackbar.h"
#include "previewmodel.h"
#include "previewtreeview.h"
#include "programlogo.h"
#include "statuspanel.h"
#include "sunpanel.h"
#include "ttermine.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolTip>
#include <QVBoxLayout>

namespace pindor {

namespace {

// Pixel widths: the status text panel starts at 272, the date panel is fixed at 250.
constexpr int StatusPanel0Width = 272;
constexpr int StatusPanel1Width = 250;

// Bolds a copy of the label's own font, so its family and size stay; vertical centring is always
// added to the given horizontal alignment.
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

void TTermine::createPages()
{
    PC = new QTabWidget;
    PC->setObjectName(QStringLiteral("PC"));
    pcTermine = createPreviewPage();
    pcNeu = createEntryPage();
    createConfigurationPage();
    // One object is kept twice: pcHilfe as the tab page and helpPage_ for help-page calls such as
    // pcHilfeShow.
    pcHilfe = helpPage_ = new HelpPage(services_.clock, services_.sounds, services_.urls);
    PC->addTab(pcTermine, QStringLiteral("Vorschau"));
    PC->addTab(pcNeu, QStringLiteral("Neuer Termin"));
    PC->addTab(pcKonfiguration, QStringLiteral("Konfiguration"));
    PC->addTab(pcHilfe, QStringLiteral("Hilfe"));
    // Connected after the tabs are added, since adding the first tab to an empty QTabWidget emits
    // currentChanged, which would call PCChange during construction.
    connect(PC, &QTabWidget::currentChanged, this, &TTermine::PCChange);

    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    // Margins of 3 pixels except at the bottom; the tab widget's stretch of 1 gives it all extra
    // height, and the footer keeps its own.
    layout->setContentsMargins(3, 3, 3, 0);
    layout->addWidget(PC, 1);
    footer_ = createFooter();
    layout->addWidget(footer_);
    setCentralWidget(central);
}

QWidget* TTermine::createPreviewPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("pcTermine"));
    CapCurrDate = boldLabel(QStringLiteral("CapCurrDate"), Qt::AlignLeft);
    CapCurrDate->setToolTip(QStringLiteral("Auf Systemdatum setzen"));
    // Events of the date caption pass through this window's eventFilter first.
    CapCurrDate->installEventFilter(this);
    TreeErgebnis = new PreviewTreeView;
    connect(TreeErgebnis, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { Popup->exec(TreeErgebnis->viewport()->mapToGlobal(pos)); });

    auto* left = new QVBoxLayout;
    left->addWidget(CapCurrDate);
    left->addWidget(TreeErgebnis, 1);

    auto* layout = new QHBoxLayout(page);
    layout->addLayout(left, 1);
    auto* column = new ColumnScrollArea(createCalendarColumn());
    column->setObjectName(QStringLiteral("CalendarColumn"));
    layout->addWidget(column);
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
    // Right-click opens pmJahr at the click point; that menu is filled when it is about to show.
    connect(Jahr, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { pmJahr->exec(Jahr->mapToGlobal(pos)); });

    // Fixed at 198 by 171 pixels in Arial 8 pt with weeks starting on Monday; each change of date
    // reaches Calendar1Change.
    Calendar1 = new TMarkCalendar(&services_.clock);
    Calendar1->setObjectName(QStringLiteral("Calendar1"));
    Calendar1->setFixedSize(198, 171);
    Calendar1->setFont(QFont(QStringLiteral("Arial"), 8));
    Calendar1->setStartOfWeek(std::chrono::Monday);
    Calendar1->setToolTip(QStringLiteral("Doppelklicken auf Tag, um neuen Termin einzutragen."));
    connect(Calendar1, &TMarkCalendar::changed, this, &TTermine::Calendar1Change);

    dayOfYear_ = new DayOfYearPanel;
    // The sun panel is given the day-of-year panel and starts hidden.
    PSun = new SunPanel(dayOfYear_);
    PSun->hide();

    layout->addWidget(Jahr);
    layout->addWidget(Calendar1);
    layout->addWidget(createNavigationRow());
    layout->addWidget(dayOfYear_);
    layout->addWidget(PSun);
    layout->addStretch(1);
    layout->addWidget(createLogoBlock());
    return column;
}

QWidget* TTermine::createLogoBlock()
{
    auto* block = new QWidget;
    auto* layout = new QVBoxLayout(block);
    layout->setContentsMargins(0, 0, 0, 0);
    ProgLogo = new ProgramLogo;
    lbCopyright = new QLabel;
    lbCopyright->setObjectName(QStringLiteral("lbCopyright"));
    lbCopyright->setToolTip(QStringLiteral("E-Mail an den Autor"));
    lbCopyright->setCursor(Qt::PointingHandCursor);
    lbCopyright->setAlignment(Qt::AlignCenter);
    connect(lbCopyright, &QLabel::linkActivated, this, &TTermine::lbCopyrightClick);
    layout->addWidget(ProgLogo);
    layout->addWidget(lbCopyright);
    return block;
}

QWidget* TTermine::createNavigationRow()
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    // Both arrow buttons are 20 by 20 pixels, and a right-click on either opens pmMonate at that
    // button; the button is captured so the point is mapped from the right widget.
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

    MonatTrackBar = new MonthTrackBar;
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
    Schliessen = new QPushButton(QStringLiteral("&Schlie\u00dfen"));
    Schliessen->setObjectName(QStringLiteral("Schliessen"));
    Schliessen->setToolTip(QStringLiteral("Pindor verlassen und Fenstergr\u00f6\u00dfe speichern"));
    connect(Schliessen, &QPushButton::clicked, this, &TTermine::SchliessenClick);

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
    statusPanel0_ = new StatusPanel(QStringLiteral("Bereit"), StatusPanel0Width);
    statusPanel0_->setObjectName(QStringLiteral("SBarPanel0"));
    // The panel gets every text it may show, the sort message appended to the list.
    statusPanel0_->setWidestTexts(widestStatusTexts() << loadMessage(u"HXSortieren"));
    statusPanel1_ = new QLabel(QStringLiteral("Aktuelles Datum"));
    statusPanel1_->setObjectName(QStringLiteral("SBarPanel1"));
    statusPanel1_->setFixedWidth(StatusPanel1Width);
    statusPanel1_->setAlignment(Qt::AlignCenter);
    bar->addWidget(statusPanel0_);
    bar->addWidget(statusPanel1_);
    // The bar and both panels route their events through this window's eventFilter, so a double
    // click on any of them reaches it.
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
    QAction* heading = Popup->addAction(QStringLiteral("Datei bearbeiten:"));
    heading->setObjectName(QStringLiteral("Dateibearbeiten1"));
    // Disabled, this item serves as a heading in the tree's context menu.
    heading->setEnabled(false);

    pmMonate = new QMenu(this);
    pmMonate->setObjectName(QStringLiteral("pmMonate"));
    // Twelve actions carry their month number as data, which pmMonatePopup compares with the
    // calendar's month to check the current one; each action calls pmMonateWahl with its month.
    for (int month = 1; month <= 12; ++month) {
        QAction* action = pmMonate->addAction(germanMonthName(month));
        action->setData(month);
        connect(action, &QAction::triggered, this, [this, month] { pmMonateWahl(month); });
    }
    connect(pmMonate, &QMenu::aboutToShow, this, &TTermine::pmMonatePopup);

    // Starts empty; pmJahrPopup rebuilds its actions each time it opens.
    pmJahr = new QMenu(this);
    pmJahr->setObjectName(QStringLiteral("pmJahr"));
    connect(pmJahr, &QMenu::aboutToShow, this, &TTermine::pmJahrPopup);
}

}  // namespace pindor

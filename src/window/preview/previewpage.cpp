/*
 * Builds the preview tab and keeps it in step with the DateNavigator, which alone holds the shown
 * date. The navigator's dateChanged goes to followShownDate, which writes the date to the
 * calendar. The calendar's changed signal either hands a picked day back to the navigator or, once
 * both agree, rebuilds the tree and the sun times. applySettings pushes the document's settings to
 * the tree, the month row, the sun panel and the colours. CalendarMarks lets an evaluation write
 * day marks into the calendar, and PopupPrepare refills the file part of the pop-up menu.
 */
#include "window/preview/previewpage.h"

#include "astro/suntimes.h"
#include "calendar/clock.h"
#include "calendar/dateformat.h"
#include "calendar/dates.h"
#include "calendar/markcalendar.h"
#include "preview/previewmodel.h"
#include "system/effects.h"
#include "window/appointmentdocument.h"
#include "window/controls/readabletext.h"
#include "window/datenavigator.h"
#include "window/help/helpcontext.h"
#include "window/preview/columnscrollarea.h"
#include "window/preview/dayofyearpanel.h"
#include "window/preview/findingsbutton.h"
#include "window/preview/monthnavigator.h"
#include "window/preview/previewtreeview.h"
#include "window/preview/programlogo.h"
#include "window/preview/sunpanel.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

namespace pindor {

namespace {

constexpr int FirstCopyrightYear = 2012;
const char* const AuthorMail = "mailto:pindor@users.noreply.invalid?subject=Pindor";
// The calendar's designed minimum size in pixels; its Fixed size policy keeps it from stretching
// with the column.
const QSize CalendarSize(198, 171);

// The label takes its own font with bold set and is always centred vertically. It has no parent
// until a layout takes it.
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

// A menu caption shows '&' as it is instead of making an access key of it.
QString literalCaption(QString text)
{
    // For example, "A & B" becomes "A && B", which the menu shows as "A & B".
    return text.replace(u'&', QStringLiteral("&&"));
}

}  // namespace

// Order matters here: createCalendarColumn places navigator_ and connects Jahr to it, createPopup
// needs TreeErgebnis, and setHelpContexts and the connects below need every widget made before
// them.
PreviewPage::PreviewPage(const AppointmentDocument& document, DateNavigator& shownDate,
                         const Clock& clock, Sounds& sounds, MessageBoxes& messages,
                         UrlOpener& urls, QWidget* parent)
    : QWidget(parent),
      document_(document),
      shownDate_(shownDate),
      clock_(clock),
      messages_(messages),
      urls_(urls)
{
    setObjectName(QStringLiteral("pcTermine"));
    CapCurrDate = boldLabel(QStringLiteral("CapCurrDate"), Qt::AlignLeft);
    CapCurrDate->setToolTip(QStringLiteral("Auf Systemdatum setzen"));
    // A double click on the caption returns the navigator to today (eventFilter).
    CapCurrDate->installEventFilter(this);
    TreeErgebnis = new PreviewTreeView;
    navigator_ = new MonthNavigator(shownDate, sounds);

    findingsNotice_ = new FindingsButton;
    connect(findingsNotice_, &QPushButton::clicked, this, &PreviewPage::findingsRequested);

    auto* left = new QVBoxLayout;
    left->addWidget(CapCurrDate);
    left->addWidget(TreeErgebnis, 1);
    left->addWidget(findingsNotice_, 0, Qt::AlignLeft);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    auto* column = new ColumnScrollArea(createCalendarColumn());
    column->setObjectName(QStringLiteral("CalendarColumn"));
    layout->addWidget(column);

    // The tree's context menu is connected here, but it opens only under the policy that
    // applySettings sets.
    createPopup();
    setHelpContexts();
    // Each date the navigator writes reaches the calendar, which then reports a change and the
    // views follow.
    connect(&shownDate_, &DateNavigator::dateChanged, this, &PreviewPage::followShownDate);
    // A day the user picked goes to the navigator, which writes it back; the written date, the
    // navigator's, is the one the views are made for.
    connect(Calendar1, &TMarkCalendar::changed, this, [this] {
        // For example, the navigator shows the 5th and the user clicks the 12th: the dates differ,
        // so the navigator is set to the 12th; followShownDate writes that to the calendar, which
        // reports a change again; now the dates agree and Calendar1Change builds the views once,
        // for the 12th.
        if (Calendar1->CalendarDate() != shownDate_.date())
            shownDate_.setDate(Calendar1->CalendarDate());
        else
            Calendar1Change();
    });
    // The signal carries the navigator's date, which the changed handler has already brought in
    // line with the calendar.
    connect(Calendar1, &TMarkCalendar::doubleClicked, this,
            [this] { emit dayDoubleClicked(shownDate_.date()); });
}

QWidget* PreviewPage::createCalendarColumn()
{
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);

    Jahr = boldLabel(QStringLiteral("Jahr"), Qt::AlignRight);
    Jahr->setToolTip(QStringLiteral("Auf Systemdatum setzen - Rechtsklick f\u00fcr Monatsauswahl"));
    Jahr->setContextMenuPolicy(Qt::CustomContextMenu);
    Jahr->installEventFilter(this);
    // The year menu opens at the click point, mapped from the label to global coordinates.
    connect(Jahr, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { navigator_->popUpYearMenu(Jahr->mapToGlobal(pos)); });

    Calendar1 = new TMarkCalendar(clock_);
    Calendar1->setObjectName(QStringLiteral("Calendar1"));
    // The designed size, or larger where the desktop's font needs it.
    Calendar1->setMinimumSize(CalendarSize);
    Calendar1->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    Calendar1->setStartOfWeek(std::chrono::Monday);
    Calendar1->setToolTip(QStringLiteral("Doppelklicken auf Tag, um neuen Termin einzutragen."));

    dayOfYear_ = new DayOfYearPanel;
    // The sun panel stays hidden until applyCoordinates finds the coordinates usable.
    PSun = new SunPanel(dayOfYear_);
    PSun->hide();

    layout->addWidget(Jahr);
    layout->addWidget(Calendar1);
    layout->addWidget(navigator_);
    layout->addWidget(dayOfYear_);
    layout->addWidget(PSun);
    // The stretch pushes the logo block to the bottom of the column.
    layout->addStretch(1);
    layout->addWidget(createLogoBlock());
    return column;
}

QWidget* PreviewPage::createLogoBlock()
{
    auto* block = new QWidget;
    auto* layout = new QVBoxLayout(block);
    layout->setContentsMargins(0, 0, 0, 0);
    ProgLogo = new ProgramLogo;
    connect(ProgLogo, &ProgramLogo::clicked, this,
            [this] { emit helpRequested(int(HelpTopic::Start)); });
    lbCopyright = new QLabel;
    lbCopyright->setObjectName(QStringLiteral("lbCopyright"));
    lbCopyright->setToolTip(QStringLiteral("E-Mail an den Autor"));
    lbCopyright->setCursor(Qt::PointingHandCursor);
    // Tab reaches the mail link, and Return or Space follows it (the event filter).
    lbCopyright->setTextInteractionFlags(Qt::LinksAccessibleByMouse |
                                         Qt::LinksAccessibleByKeyboard);
    lbCopyright->installEventFilter(this);
    lbCopyright->setAlignment(Qt::AlignCenter);
    keepTextReadable(lbCopyright, QPalette::Link, QPalette::Link);
    // Sets the text once now; eventFilter sets it again at each palette change of the label.
    showRightsNotice();
    lbCopyright->installEventFilter(this);
    connect(lbCopyright, &QLabel::linkActivated, this, &PreviewPage::lbCopyrightClick);
    layout->addWidget(ProgLogo);
    layout->addWidget(lbCopyright);
    return block;
}

// The link in the colour the label's palette gives links: rich text would take the desktop's
// link colour as it is, whatever it lies on.
void PreviewPage::showRightsNotice()
{
    // %1 is the label's link colour as "#rrggbb", %2 the first year, %3 the current year from the
    // clock.
    lbCopyright->setText(QStringLiteral("<a href=\"mail\" style=\"color: %1\">\u00a9 %2\u2013%3 "
                                        "Pindor</a>")
                             .arg(lbCopyright->palette().color(QPalette::Link).name())
                             .arg(FirstCopyrightYear)
                             .arg(toYmd(clock_.today()).year));
}

void PreviewPage::createPopup()
{
    // The menu's fixed order: refresh, export, the disabled heading, then the file entries that
    // PopupPrepare adds.
    Popup = new QMenu(this);
    Popup->setObjectName(QStringLiteral("Popup"));
    QAction* refresh = Popup->addAction(QStringLiteral("Liste aktualisieren"));
    refresh->setObjectName(QStringLiteral("Listeaktualisieren1"));
    connect(refresh, &QAction::triggered, this, &PreviewPage::refreshRequested);
    QAction* exportCalendar =
        Popup->addAction(QStringLiteral("Als iCalendar-Datei exportieren\u2026"));
    exportCalendar->setObjectName(QStringLiteral("IcsExport"));
    connect(exportCalendar, &QAction::triggered, this, &PreviewPage::calendarExportRequested);
    fileHeading_ = Popup->addAction(QStringLiteral("Datei bearbeiten:"));
    fileHeading_->setObjectName(QStringLiteral("Dateibearbeiten1"));
    // The heading is disabled so that it reads as a caption and cannot be triggered.
    fileHeading_->setEnabled(false);
    // The position arrives in viewport coordinates and is mapped to global ones for exec.
    connect(TreeErgebnis, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { Popup->exec(TreeErgebnis->viewport()->mapToGlobal(pos)); });
}

void PreviewPage::setHelpContexts()
{
    setHelpContext(ProgLogo, HelpTopic::Start);
    setHelpContext(this, HelpTopic::Preview);
    setHelpContext(TreeErgebnis, HelpTopic::Tree);
    setHelpContext(CapCurrDate, HelpTopic::Tree);
    setHelpContext(Calendar1, HelpTopic::Calendar);
    setHelpContext(Jahr, HelpTopic::Navigation);
    setHelpContext(PSun, HelpTopic::SunAndMoon);
    setHelpContext(dayOfYear_, HelpTopic::SunAndMoon);
    setHelpContext(lbCopyright, HelpTopic::Close);
}

// ---- settings -----------------------------------------------------------------------------

void PreviewPage::applySettings()
{
    const Settings& settings = document_.settings();
    // Kept for BuildTree, which passes it in each PreviewInput.
    Preview = settings.Preview;
    TreeErgebnis->setFontSize(settings.Fontsize);
    navigator_->setLookup(settings.Lookup);
    applyCoordinates();
    applyColours();
    // With AllowEdit set, the tree shows no pop-up menu. Otherwise the Popup connected in
    // createPopup opens.
    TreeErgebnis->setContextMenuPolicy(settings.AllowEdit ? Qt::NoContextMenu
                                                          : Qt::CustomContextMenu);
}

void PreviewPage::applyColours()
{
    const Settings& settings = document_.settings();
    // The tree and the calendar get the same five colours, so a day's mark and its lines agree.
    TreeErgebnis->setColors(settings.ColorOnce, settings.ColorRepeat, settings.ColorSession,
                            settings.ColorExternal, settings.ColorFeasts);
    Calendar1->setColorOnce(settings.ColorOnce);
    Calendar1->setColorSession(settings.ColorSession);
    Calendar1->setColorExternal(settings.ColorExternal);
    Calendar1->setColorRepeat(settings.ColorRepeat);
    Calendar1->setColorFeasts(settings.ColorFeasts);
    Calendar1->update();
}

void PreviewPage::applyCoordinates()
{
    // Coordinates out of range hide the panel and show the message each time the settings are
    // applied.
    if (document_.settingsCheck().coordinatesOutOfRange) {
        PSun->hide();
        showMessage(messages_, u"ErrNoSun");
    } else if (sunPanelState(document_.sunrise()) == SunPanelState::Shown) {
        PSun->show();
        // The sun times first shown are the clock's now, not the shown date's.
        SunTimes(clock_.now());
    } else {
        PSun->hide();
    }
}

// ---- the views ----------------------------------------------------------------------------

void PreviewPage::BuildTree()
{
    const PreviewInput input{shownDate_.date(), clock_.today(), Preview};
    PreviewTree tree = buildPreview(document_.lists().ResultList, input);
    CapCurrDate->setText(tree.CapCurrDate);
    Jahr->setText(tree.Jahr);
    // The status is copied before the tree is moved into the view.
    const QString status = tree.status;
    // The document's origins are passed by pointer and must stay unchanged until the next tree is
    // shown.
    TreeErgebnis->showTree(std::move(tree), &document_.lists().Origins);
    emit treeStatus(status);
}

void PreviewPage::showFindingsCount(std::size_t count)
{
    findingsNotice_->showCount(count);
}

// No "searching and sorting" hint here: no evaluation follows, the rebuild takes milliseconds,
// and repainting the status bar at once would draw the old tree once more as well.
void PreviewPage::Calendar1Change()
{
    // The tree is not drawn while half built; showTree restores whatever drawing state it finds,
    // so it stays off until this line.
    TreeErgebnis->setUpdatesEnabled(false);
    BuildTree();
    TreeErgebnis->setUpdatesEnabled(true);
    // The sun times follow the shown day only while the panel is visible.
    if (!PSun->isHidden())
        SunTimes(DateTime::fromDay(shownDate_.date()));
}

void PreviewPage::SunTimes(DateTime derTag)
{
    // showSunTimes reports false when it cannot show the times; the user then gets the same
    // message as for bad coordinates.
    if (!PSun->showSunTimes(computeSunTimes(derTag, document_.sunrise())))
        showMessage(messages_, u"ErrNoSun");
}

void PreviewPage::showMonthCaption()
{
    Jahr->setText(monthCaption(shownDate_.date()));
    // repaint draws the caption at once instead of waiting for the event loop, which a following
    // evaluation would hold up.
    Jahr->repaint();
}

void PreviewPage::addPrintActions(QAction* print, QAction* pdf)
{
    // Inserting before the heading keeps both actions, because PopupPrepare removes only what
    // follows the heading.
    Popup->insertActions(fileHeading_, {print, pdf});
    // Added to the page too, so the print shortcut works anywhere on the tab and not only while
    // the menu is open.
    addAction(print);
}

// ---- navigation ---------------------------------------------------------------------------

// The calendar takes every date written, the one it already shows too: writing it always makes
// the views again (the calendar reports it as a change).
void PreviewPage::followShownDate(DayNumber date)
{
    Calendar1->setCalendarDate(date);
}

bool PreviewPage::eventFilter(QObject* watched, QEvent* event)
{
    // The link colour is written into the text, so a new palette needs the text made again.
    if (watched == lbCopyright && event->type() == QEvent::PaletteChange)
        showRightsNotice();
    if (watched == lbCopyright && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // These keys follow the mail link, and the event is consumed so the label does nothing
        // else with it.
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            lbCopyrightClick();
            return true;
        }
    }
    // A double click on either caption returns the navigator to today; the event goes no further.
    if (event->type() == QEvent::MouseButtonDblClick &&
        (watched == CapCurrDate || watched == Jahr)) {
        shownDate_.returnToToday();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// ---- the pop-up menu ----------------------------------------------------------------------

void PreviewPage::PopupPrepare()
{
    const QList<QAction*> actions = Popup->actions();
    // For example, with refresh, export, print, PDF, the heading and two files, the heading sits
    // at 4, so entries 6 and 5 are removed, from the back.
    const qsizetype fileEntries = actions.indexOf(fileHeading_) + 1;
    for (qsizetype i = actions.size() - 1; i >= fileEntries; --i) {
        Popup->removeAction(actions[i]);
        // Each removed entry is also deleted later, so file entries do not pile up over repeated
        // calls.
        actions[i]->deleteLater();
    }
    for (const QString& file : document_.lists().LoadedFiles) {
        QAction* item = Popup->addAction(literalCaption(file));
        // The caption is escaped for the menu, but the data and the signal carry the file name
        // unchanged.
        item->setData(file);
        connect(item, &QAction::triggered, this, [this, file] { emit fileToEdit(file); });
    }
}

void PreviewPage::lbCopyrightClick()
{
    // Called both by the link's activation and by Return, Enter or Space from eventFilter.
    urls_.openUrl(QUrl(QString::fromLatin1(AuthorMail)));
}

// ---- marks --------------------------------------------------------------------------------

void PreviewPage::CalendarMarks::delMarks()
{
    // The evaluation's marks go straight to the page's calendar.
    page_.Calendar1->DelMarks();
}

void PreviewPage::CalendarMarks::setMark(int day, int month, int year, TMarkTypeSet types)
{
    page_.Calendar1->SetMark(day, month, year, types);
}

void PreviewPage::CalendarMarks::marksDone()
{
    // The colours are applied again after the marks; applyColours also calls update on the
    // calendar, so the new marks are drawn.
    page_.applyColours();
}

}  // namespace pindor

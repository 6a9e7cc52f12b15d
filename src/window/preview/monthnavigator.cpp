#include "window/preview/monthnavigator.h"

#include "calendar/dateformat.h"
#include "calendar/dates.h"
#include "messages/messages.h"
#include "system/effects.h"
#include "window/datenavigator.h"
#include "window/help/helpcontext.h"
#include "window/navigation.h"
#include "window/preview/monthtrackbar.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QToolTip>

namespace pindor {

namespace {

constexpr int StepButtonSize = 20;
// The dragged position shows this far above the track bar's middle.
constexpr int PositionTipAbove = 24;

// Only the current entry is checkable, so the others show no empty check box.
void markIfCurrent(QAction* action, bool current)
{
    action->setCheckable(current);
    action->setChecked(current);
}

}  // namespace

MonthNavigator::MonthNavigator(DateNavigator& navigator, Sounds& sounds, QWidget* parent)
    : QWidget(parent), navigator_(navigator), sounds_(sounds)
{
    BZurueck = stepButton(QStringLiteral("BZurueck"), QStringLiteral("<"),
                          QStringLiteral("Voriger Monat - Schnellwahl mit Rechtsklick"));
    BVor = stepButton(QStringLiteral("BVor"), QStringLiteral(">"),
                      QStringLiteral("N\u00e4chster Monat - Schnellwahl mit Rechtsklick"));
    connect(BZurueck, &QPushButton::clicked, this, &MonthNavigator::BZurueckClick);
    connect(BVor, &QPushButton::clicked, this, &MonthNavigator::BVorClick);

    MonatTrackBar = new MonthTrackBar;
    MonatTrackBar->setObjectName(QStringLiteral("MonatTrackBar"));
    MonatTrackBar->setTickPosition(QSlider::TicksAbove);
    MonatTrackBar->setToolTip(QStringLiteral("Anzeigemonat +/- 23"));
    MonatTrackBar->setRange(-navigator.lookup(), navigator.lookup());
    MonatTrackBar->setValue(navigator.monthOffset());
    // Dragged, clicked or moved by keys: the navigator keeps the position within the range and
    // shows its month; what it keeps comes back here.
    connect(MonatTrackBar, &QSlider::valueChanged, &navigator, &DateNavigator::setMonthOffset);
    connect(&navigator, &DateNavigator::monthOffsetChanged, MonatTrackBar, &QSlider::setValue);
    // The position shows above the handle while it is dragged.
    connect(MonatTrackBar, &QSlider::sliderMoved, this, [this](int position) {
        QToolTip::showText(
            MonatTrackBar->mapToGlobal(QPoint(MonatTrackBar->width() / 2, -PositionTipAbove)),
            QString::number(position), MonatTrackBar);
    });
    for (QWidget* control : {static_cast<QWidget*>(BZurueck), static_cast<QWidget*>(BVor),
                             static_cast<QWidget*>(MonatTrackBar)})
        setHelpContext(control, HelpTopic::Navigation);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(BZurueck);
    layout->addWidget(MonatTrackBar, 1);
    layout->addWidget(BVor);
    createMenus();
}

QPushButton* MonthNavigator::stepButton(const QString& name, const QString& caption,
                                        const QString& hint)
{
    auto* button = new QPushButton(caption);
    button->setObjectName(name);
    button->setFixedSize(StepButtonSize, StepButtonSize);
    button->setToolTip(hint);
    button->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(button, &QWidget::customContextMenuRequested, this,
            [this, button](const QPoint& pos) { popUpMonthMenu(button->mapToGlobal(pos)); });
    return button;
}

void MonthNavigator::createMenus()
{
    pmMonate = new QMenu(this);
    pmMonate->setObjectName(QStringLiteral("pmMonate"));
    for (int month = 1; month <= 12; ++month) {
        QAction* action = pmMonate->addAction(germanMonthName(month));
        action->setData(month);
        connect(action, &QAction::triggered, this, [this, month] { pmMonateWahl(month); });
    }
    connect(pmMonate, &QMenu::aboutToShow, this, &MonthNavigator::pmMonatePopup);

    pmJahr = new QMenu(this);
    pmJahr->setObjectName(QStringLiteral("pmJahr"));
    connect(pmJahr, &QMenu::aboutToShow, this, &MonthNavigator::pmJahrPopup);
}

void MonthNavigator::setLookup(int lookup)
{
    // The navigator first: an offset beyond the new range moves to its end before the track bar
    // is narrowed.
    navigator_.setLookup(lookup);
    MonatTrackBar->setRange(-lookup, lookup);
    MonatTrackBar->setTickInterval(lookupTickFrequency(lookup));
    MonatTrackBar->setSingleStep(lookupTickFrequency(lookup));
    MonatTrackBar->setPageStep(lookupTickFrequency(lookup));
    // The track bar is named by its hint, which follows the look-ahead: name and description are
    // set with it, so that a screen reader is told of the new range (a new hint alone is not).
    const QString hint = loadMessage(u"HLookup", {QString::number(lookup)});
    MonatTrackBar->setToolTip(hint);
    MonatTrackBar->setAccessibleName(hint);
    MonatTrackBar->setAccessibleDescription(hint);
}

int MonthNavigator::lookup() const
{
    return navigator_.lookup();
}

void MonthNavigator::popUpMonthMenu(const QPoint& globalPos)
{
    pmMonate->exec(globalPos);
}

void MonthNavigator::popUpYearMenu(const QPoint& globalPos)
{
    pmJahr->exec(globalPos);
}

void MonthNavigator::BZurueckClick()
{
    if (!navigator_.stepMonth(-1))
        sounds_.beep();
}

void MonthNavigator::BVorClick()
{
    if (!navigator_.stepMonth(1))
        sounds_.beep();
}

void MonthNavigator::pmMonatePopup()
{
    const int shownMonth = toYmd(navigator_.date()).month;
    for (QAction* action : pmMonate->actions())
        markIfCurrent(action, action->data().toInt() == shownMonth);
}

void MonthNavigator::pmMonateWahl(int month)
{
    navigator_.chooseMonth(month);
}

void MonthNavigator::pmJahrPopup()
{
    for (QAction* action : pmJahr->actions()) {
        pmJahr->removeAction(action);
        action->deleteLater();
    }
    const int currentYear = toYmd(navigator_.today()).year;
    const int shownYear = toYmd(navigator_.date()).year;
    for (const YearChoice& choice : yearChoices(navigator_.lookup(), currentYear)) {
        const QString caption = QString::number(choice.year);
        QAction* action = pmJahr->addAction(caption);
        action->setObjectName(QStringLiteral("pmJahr_") + caption);
        action->setData(choice.offset);
        markIfCurrent(action, shownYear == choice.year);
        connect(action, &QAction::triggered, this,
                [this, offset = choice.offset] { pmJahrWahl(offset); });
    }
}

void MonthNavigator::pmJahrWahl(int yearOffset)
{
    navigator_.chooseYear(yearOffset);
}

}  // namespace pindor

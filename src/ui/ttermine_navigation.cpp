// Month navigation: the track bar is the one owner of the month offset; buttons and menus only
// move it, and its change handler moves the calendar.
#include "calendar/dates.h"
#include "calendar/markcalendar.h"
#include "navigation.h"
#include "system/clock.h"
#include "system/effects.h"
#include "ttermine.h"

#include <QMenu>
#include <QScopedValueRollback>
#include <QSlider>

namespace pindor {

namespace {

// Only the current entry is checkable, so the others show no empty check box.
void markIfCurrent(QAction* action, bool current)
{
    action->setCheckable(current);
    action->setChecked(current);
}

}  // namespace

void TTermine::MonatTrackBarChange(int position)
{
    if (position != LastTrackPos) {
        const DayNumber target = addMonthsClamped(services_.clock.today(), position);
        {
            const QScopedValueRollback passing(passingDate_, true);
            Calendar1->setCalendarDate(target);
        }
        // Moving to day 1 shows the month; where the date already is the 1st, nothing moves and
        // the views are made for it here.
        if (Calendar1->Day() == 1)
            Calendar1Change();
        else
            Calendar1->setDay(1);
    }
    LastTrackPos = position;
}

void TTermine::BZurueckClick()
{
    if (MonatTrackBar->value() > MonatTrackBar->minimum())
        MonatTrackBar->setValue(MonatTrackBar->value() - 1);
    else
        services_.sounds.beep();
}

void TTermine::BVorClick()
{
    if (MonatTrackBar->value() < MonatTrackBar->maximum())
        MonatTrackBar->setValue(MonatTrackBar->value() + 1);
    else
        services_.sounds.beep();
}

void TTermine::pmMonatePopup()
{
    for (QAction* action : pmMonate->actions())
        markIfCurrent(action, action->data().toInt() == Calendar1->Month());
}

void TTermine::pmMonateWahl(int month)
{
    MonatTrackBar->setValue(MonatTrackBar->value() + month - Calendar1->Month());
}

void TTermine::pmJahrPopup()
{
    for (QAction* action : pmJahr->actions()) {
        pmJahr->removeAction(action);
        action->deleteLater();
    }
    const int currentYear = toYmd(services_.clock.today()).year;
    for (const YearChoice& choice : yearChoices(MonatTrackBar->maximum(), currentYear)) {
        const QString caption = QString::number(choice.year);
        QAction* action = pmJahr->addAction(caption);
        action->setObjectName(QStringLiteral("pmJahr_") + caption);
        action->setData(choice.offset);
        markIfCurrent(action, Calendar1->Year() == choice.year);
        connect(action, &QAction::triggered, this,
                [this, offset = choice.offset] { pmJahrWahl(offset); });
    }
}

void TTermine::pmJahrWahl(int yearOffset)
{
    MonatTrackBar->setValue(positionForYear(yearOffset, MonatTrackBar->value()));
}

void TTermine::SBarDblClick()
{
    LastTrackPos = 0;
    MonatTrackBar->setValue(0);
    Calendar1->setCalendarDate(services_.clock.today());
}

}  // namespace pindor

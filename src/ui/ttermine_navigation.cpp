// Month navigation: the track bar is the one owner of the month offset; buttons and menus only
// move it, and its change handler moves the calendar.
#include "calendar/dates.h"
#include "calendar/markcalendar.h"
#include "system/clock.h"
#include "system/effects.h"
#include "ttermine.h"

#include <QMenu>
#include <QSlider>

namespace pindor {

void TTermine::MonatTrackBarChange(int position)
{
    if (position != LastTrackPos) {
        const DayNumber target = addMonthsClamped(services_.clock.today(), position);
        Calendar1->setCalendarDate(target);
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
        action->setChecked(action->data().toInt() == Calendar1->Month());
}

void TTermine::pmMonateWahl(int month)
{
    MonatTrackBar->setValue(MonatTrackBar->value() + month - Calendar1->Month());
}

void TTermine::pmJahrPopup()
{
    const int n = std::min(MonatTrackBar->maximum() / 12, 10);
    const int first = toYmd(services_.clock.today()).year - n;
    for (QAction* action : pmJahr->actions()) {
        pmJahr->removeAction(action);
        action->deleteLater();
    }
    for (int i = 0; i <= 2 * n; ++i) {
        const QString caption = QString::number(first + i);
        QAction* action = pmJahr->addAction(caption);
        action->setObjectName(QStringLiteral("pmJahr_") + caption);
        action->setData(i - n);
        action->setCheckable(true);
        action->setChecked(Calendar1->Year() == first + i);
        connect(action, &QAction::triggered, this, [this, tag = i - n] { pmJahrWahl(tag); });
    }
}

void TTermine::pmJahrWahl(int yearOffset)
{
    // The whole-year part of the offset is replaced, the months stay (C++ % keeps the sign).
    MonatTrackBar->setValue(yearOffset * 12 + MonatTrackBar->value() % 12);
}

void TTermine::SBarDblClick()
{
    LastTrackPos = 0;
    MonatTrackBar->setValue(0);
    Calendar1->setCalendarDate(services_.clock.today());
}

}  // namespace pindor

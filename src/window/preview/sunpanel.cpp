/*
 * Builds the sun panel as a single row. The two time labels share the spare width equally around
 * the sun picture, and the moon picture follows at a fixed size. showSunTimes writes one date's
 * result into the labels and passes the day numbers to a day-of-year panel. That panel is held
 * through a QPointer, so one that was never given or has since been deleted is skipped.
 */
#include "window/preview/sunpanel.h"

#include "astro/moonpictures.h"
#include "astro/suntimes.h"
#include "window/preview/dayofyearpanel.h"
#include "window/preview/panelpictures.h"

#include <QHBoxLayout>
#include <QLabel>

namespace pindor {

namespace {

QLabel* createTimeLabel(const QString& name, const QString& hint, QWidget* parent)
{
    // The text stands in for a time until the first result is shown.
    auto* label = new QLabel(QStringLiteral("00:00"), parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    label->setToolTip(hint);
    return label;
}

QLabel* createPictureLabel(const QString& name, const QString& hint, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setToolTip(hint);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

}  // namespace

SunPanel::SunPanel(DayOfYearPanel* dayOfYear, QWidget* parent)
    : QWidget(parent),
      dayOfYear_(dayOfYear),
      lSunRise_(createTimeLabel(QStringLiteral("LSunRise"), QStringLiteral("Sonnenaufgang"), this)),
      iSunDawn_(createPictureLabel(QStringLiteral("ISunDawn"),
                                   QStringLiteral("Sonnenauf-/-untergang"), this)),
      lSunDawn_(
          createTimeLabel(QStringLiteral("LSunDawn"), QStringLiteral("Sonnenuntergang"), this)),
      iMoon_(createPictureLabel(QStringLiteral("IMoon"), QStringLiteral("Mondphase"), this))
{
    setObjectName(QStringLiteral("PSun"));
    iSunDawn_->setPixmap(sunDawnPicture());
    // The fixed size keeps the moon's room in the row, both before the first picture and for every
    // phase.
    iMoon_->setFixedSize(MoonPictureSize, MoonPictureSize);
    // Until a result arrives, the tooltip serves as both name and description; showSunTimes later
    // replaces only the name.
    iMoon_->setAccessibleName(iMoon_->toolTip());
    iMoon_->setAccessibleDescription(iMoon_->toolTip());

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(lSunRise_, 1);
    layout->addWidget(iSunDawn_);
    layout->addWidget(lSunDawn_, 1);
    layout->addWidget(iMoon_);
    setVisible(false);
}

bool SunPanel::showSunTimes(const SunTimesResult& result)
{
    // The day of the year is written before the failure check, so it stays current even when the
    // sun times do not.
    if (dayOfYear_)
        dayOfYear_->showDay(result.dayOfYear, result.daysLeft);
    // Returning here leaves the earlier times and moon picture in place.
    if (result.sunFailed)
        return false;
    lSunRise_->setText(result.sunrise);
    lSunDawn_->setText(result.sunset);
    iMoon_->setPixmap(moonPicture(result.moonPicture));
    iMoon_->setToolTip(result.moonHint);
    // The picture is named by the phase it shows; what it is stays its description.
    iMoon_->setAccessibleName(result.moonHint);
    return true;
}

}  // namespace pindor

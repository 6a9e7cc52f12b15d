#include "window/preview/dayofyearpanel.h"

#include "messages/messages.h"
#include "window/controls/readabletext.h"
#include "window/preview/panelpictures.h"

#include <QHBoxLayout>
#include <QLabel>

namespace pindor {

namespace {

QLabel* createNumberLabel(const QString& name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    // The highlight's colour, made readable where the desktop's highlight is too light or dark.
    keepTextReadable(label, QPalette::Highlight);
    label->setVisible(false);
    return label;
}

// A number's hint says what it counts; it is also the number's description, set with it, so
// that a screen reader is told when it changes (a changed hint alone raises no event).
void showNumber(QLabel* label, const QString& number, const QString& hint)
{
    label->setText(number);
    label->setToolTip(hint);
    label->setAccessibleDescription(hint);
    label->setVisible(true);
}

}  // namespace

DayOfYearPanel::DayOfYearPanel(QWidget* parent)
    : QWidget(parent),
      tagDesJahres_(createNumberLabel(QStringLiteral("TagDesJahres"), this)),
      imgTageSeit_(new QLabel(this)),
      restTageJahr_(createNumberLabel(QStringLiteral("RestTageJahr"), this))
{
    imgTageSeit_->setObjectName(QStringLiteral("imgTageSeit"));
    imgTageSeit_->setPixmap(daysOfYearPicture());
    imgTageSeit_->setToolTip(QStringLiteral("Tage von Jahresanfang/bis Jahresende"));
    // The decoration belongs between the two numbers: it waits for them.
    imgTageSeit_->setVisible(false);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(tagDesJahres_, 1);
    layout->addWidget(imgTageSeit_, 0, Qt::AlignCenter);
    layout->addWidget(restTageJahr_, 1);
}

void DayOfYearPanel::showDay(int dayOfYear, int daysLeft)
{
    const QString day = QString::number(dayOfYear);
    const QString left = QString::number(daysLeft);
    showNumber(restTageJahr_, left, loadMessage(u"HRestTag", {left}));
    showNumber(tagDesJahres_, day, loadMessage(u"HJahrestag", {day}));
    imgTageSeit_->setVisible(true);
}

}  // namespace pindor

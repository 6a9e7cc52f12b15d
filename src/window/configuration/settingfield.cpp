#include "window/configuration/settingfield.h"

#include "calendar/contrast.h"
#include "calendar/devicepixels.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <algorithm>

namespace pindor {

namespace {

// The frame of a wrong field: a warning red, moved where needed to stand out from the field.
const QColor WarningRed(0xC0, 0x00, 0x00);
constexpr int WrongFrameWidth = 2;

}  // namespace

SettingField::SettingField(const SettingRow& row, QWidget* parent)
    : QLineEdit(parent), row_(row), hint_(new QLabel)
{
    hint_->setObjectName(QString::fromLatin1(row.controlName) + QStringLiteral("Hint"));
    hint_->setText(QStringLiteral("Erlaubt ist %1.").arg(allowedValues(row)));
    hint_->setWordWrap(true);
    hint_->setVisible(false);
    connect(this, &QLineEdit::textEdited, this, &SettingField::textTyped);
    connect(this, &QLineEdit::editingFinished, this, &SettingField::editingDone);
}

void SettingField::setFieldText(const QString& text)
{
    setText(text);
    showWrong(fieldState(row_, text) != FieldState::Valid);
}

// While typing, a text that can still become a value is not marked yet.
void SettingField::textTyped()
{
    const bool wrong = fieldState(row_, text()) == FieldState::Wrong;
    const bool newlyWrong = wrong && !shownWrong_;
    showWrong(wrong);
    if (newlyWrong)
        emit refused();
}

// Leaving the field (or Return) settles it: a value is shown as a save writes it, anything else
// is wrong.
void SettingField::editingDone()
{
    if (fieldState(row_, text()) == FieldState::Valid) {
        const QString normal = normalFieldText(row_, text());
        if (normal != text())
            setText(normal);
        showWrong(false);
        return;
    }
    const bool newlyWrong = !shownWrong_;
    showWrong(true);
    if (newlyWrong)
        emit refused();
}

void SettingField::showWrong(bool wrong)
{
    hint_->setVisible(wrong);
    setAccessibleDescription(wrong ? hint_->text() : QString());
    if (wrong == shownWrong_)
        return;
    shownWrong_ = wrong;
    update();
}

void SettingField::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    if (!shownWrong_)
        return;
    QPainter painter(this);
    const QColor frame = withContrast(WarningRed, palette().color(QPalette::Base), VisibleContrast);
    const QRect inner =
        rect().adjusted(WrongFrameWidth, WrongFrameWidth, -WrongFrameWidth, -WrongFrameWidth);
    fillFrameOnDevicePixels(painter, rect(), inner, frame);
}

void SettingField::keyPressEvent(QKeyEvent* event)
{
    if (row_.control == ControlKind::Number && event->modifiers() == Qt::NoModifier &&
        (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)) {
        step(event->key() == Qt::Key_Up ? 1 : -1);
        return;
    }
    QLineEdit::keyPressEvent(event);
}

// A step from a text that is no number starts from the lowest value.
void SettingField::step(int delta)
{
    bool isNumber = false;
    const int value = text().trimmed().toInt(&isNumber);
    const int next =
        isNumber ? std::clamp(value + delta, fieldLowest(row_), row_.highest) : fieldLowest(row_);
    setText(normalFieldText(row_, QString::number(next)));
    showWrong(false);
}

}  // namespace pindor

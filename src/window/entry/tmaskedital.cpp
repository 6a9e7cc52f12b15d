#include "window/entry/tmaskedital.h"

#include "appointments/entryfields.h"

#include <QKeyEvent>

namespace pindor {

namespace {

// A key that types one character (not a shortcut, not an editing key).
bool typesCharacter(const QKeyEvent* event)
{
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString text = event->text();
    return text.size() == 1 && (text[0].isPrint() || text[0] == u'\b');
}

}  // namespace

TMaskEditAL::TMaskEditAL(const QString& mask, QChar blank, QWidget* parent)
    : QLineEdit(parent), blank_(blank)
{
    setInputMask(mask + u';' + blank);
}

QString TMaskEditAL::fieldText() const
{
    return maskedFieldText(displayText(), blank_);
}

void TMaskEditAL::setFieldText(const QString& text)
{
    // The mask would move characters over a blank; with positions of its own each one keeps its
    // place.
    setText(QString(text).replace(u' ', blank_));
}

void TMaskEditAL::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    if (!typesCharacter(event) || !keyPress_) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    QChar key = event->text()[0];
    keyPress_(key);
    if (key.isNull()) {
        event->accept();
        return;
    }
    const QString before = displayText();
    const int cursorBefore = cursorPosition();
    QKeyEvent filtered(event->type(), event->key(), event->modifiers(), QString(key),
                       event->isAutoRepeat(), ushort(event->count()));
    QLineEdit::keyPressEvent(&filtered);
    event->setAccepted(filtered.isAccepted());
    // A separator typed just behind its own place is taken as already there.
    const bool unchanged = displayText() == before && cursorPosition() == cursorBefore;
    if (unchanged && key.isLetterOrNumber())
        emit keyRefused();
}

void TMaskEditAL::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // Switching to another window or opening a menu does not leave the field.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        return;
    emit exited(event->reason());
}

}  // namespace pindor

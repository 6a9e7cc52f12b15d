#pragma once

#include "system/effects.h"

#include <QMessageBox>
#include <QPointer>
#include <QWidget>
#include <memory>

namespace pindor {

// Message boxes on the desktop: modal, titled "Pindor", one OK button, the icon of the kind.
class QtMessageBoxes : public MessageBoxes {
  public:
    // The boxes are centred on `parent` and block it; a parent that is gone by then is not
    // used.
    explicit QtMessageBoxes(QWidget* parent = nullptr);

    // Shows the box and returns when it is closed.
    void show(MessageKind kind, const QString& text) override;

  private:
    QPointer<QWidget> parent_;
};

// The box that show() runs, not yet shown. `text` may carry the line breaks of a message
// text (line feed and carriage return); it is shown as plain text, never as markup.
std::unique_ptr<QMessageBox> createMessageBox(MessageKind kind, const QString& text,
                                              QWidget* parent);

}  // namespace pindor

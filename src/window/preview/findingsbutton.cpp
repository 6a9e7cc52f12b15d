#include "window/preview/findingsbutton.h"

#include "appointments/linefindings.h"

namespace pindor {

FindingsButton::FindingsButton(QWidget* parent) : QPushButton(parent)
{
    setObjectName(QStringLiteral("SBarFindings"));
    setFlat(true);
    setFocusPolicy(Qt::StrongFocus);
    setToolTip(QStringLiteral("Zeilen der Termindateien, die nichts ergeben: Liste anzeigen"));
    setVisible(false);
}

void FindingsButton::showCount(std::size_t count)
{
    const QString text = findingsCountText(count);
    setText(text);
    // The caption changes with the count, so the name assistive technology reads follows it.
    setAccessibleName(text);
    setVisible(count > 0);
}

}  // namespace pindor

#include "ttermine.h"

namespace pindor {

TTermine::TTermine(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Pindor"));
    setMinimumSize(MinimumWidth, MinimumHeight);
    setCentralWidget(new QWidget(this));
}

}  // namespace pindor

#pragma once

#include <QIcon>
#include <QLabel>

namespace pindor {

// The program's icon in the sizes drawn for it; also the window icon.
QIcon programIcon();

// The program logo on the preview tab: the icon as a label that can be clicked, or pressed with
// Space or Enter once it has the keyboard focus.
class ProgramLogo : public QLabel {
    Q_OBJECT

  public:
    explicit ProgramLogo(QWidget* parent = nullptr);

  signals:
    void clicked();

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace pindor

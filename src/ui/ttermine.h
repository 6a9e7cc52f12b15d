#pragma once

#include <QMainWindow>

namespace pindor {

// The main window: the whole user interface of the program.
class TTermine : public QMainWindow {
    Q_OBJECT

  public:
    explicit TTermine(QWidget* parent = nullptr);

    // The window never gets smaller than this (outer size).
    static constexpr int MinimumWidth = 540;
    static constexpr int MinimumHeight = 500;
};

}  // namespace pindor

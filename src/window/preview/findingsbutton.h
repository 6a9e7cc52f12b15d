#pragma once

#include <QPushButton>

namespace pindor {

// The notice under the preview tree of lines not understood ("3 Zeilen nicht verstanden"): hidden
// while there are none; a click, Space or Enter opens the list.
class FindingsButton : public QPushButton {
    Q_OBJECT

  public:
    explicit FindingsButton(QWidget* parent = nullptr);

    void showCount(std::size_t count);
};

}  // namespace pindor

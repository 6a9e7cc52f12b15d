#pragma once

#include <QPushButton>
#include <cstdint>

namespace pindor {

// A button that shows a colour and lets the user choose another in the desktop's colour dialog.
// The dialog is opened without blocking, so nothing waits for it.
class ColourPicker : public QPushButton {
    Q_OBJECT

  public:
    explicit ColourPicker(const QString& title, QWidget* parent = nullptr);

    // The colour as 0x00BBGGRR.
    std::uint32_t colour() const { return colour_; }
    void setColour(std::uint32_t colour);

  private:
    void chooseColour();

    QString title_;
    std::uint32_t colour_ = 0;
};

}  // namespace pindor

#pragma once

#include <QProxyStyle>

namespace pindor {

// The desktop's own style, with hints that appear after one second.
class HintDelayStyle : public QProxyStyle {
  public:
    static constexpr int HintDelayMs = 1000;

    int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
};

}  // namespace pindor

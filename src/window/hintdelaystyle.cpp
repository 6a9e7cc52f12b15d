/*
 * Changes only the delay before tooltips appear; every other style hint comes from the proxied
 * style.
 */
#include "window/hintdelaystyle.h"

namespace pindor {

int HintDelayStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                              QStyleHintReturn* returnData) const
{
    if (hint == SH_ToolTip_WakeUpDelay)
        return HintDelayMs;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

}  // namespace pindor

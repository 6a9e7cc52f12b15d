#pragma once

// Result items own no text. The items a test makes by hand keep theirs here, for the whole test
// program.

#include "appointments/itemtexts.h"

#include <QString>
#include <QStringView>

namespace pindor::test {

inline QStringView keptText(QStringView text)
{
    static ItemTexts texts;
    return texts.add(text);
}
inline QStringView keptText(const char* utf8)
{
    return keptText(QString::fromUtf8(utf8));
}

}  // namespace pindor::test

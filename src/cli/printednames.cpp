/*
 * Writes a name for printing. Each control character, below 0x20 or from 0x7F to 0x9F, becomes an
 * escape, and a name without any is returned as it is.
 */
#include "printednames.h"

#include <algorithm>

namespace pindor {

namespace {

bool isControl(QChar c)
{
    const char16_t u = c.unicode();
    return u < 0x20 || (u >= 0x7F && u <= 0x9F);
}

void appendEscape(QString& out, char16_t c)
{
    switch (c) {
        case u'\t':
            out += QLatin1StringView("\\t");
            return;
        case u'\n':
            out += QLatin1StringView("\\n");
            return;
        case u'\r':
            out += QLatin1StringView("\\r");
            return;
        default:
            // Any other control becomes two lowercase hex digits padded with zero, so 0x1B gives
            // "\x1b".
            out += QStringLiteral("\\x%1").arg(int(c), 2, 16, QChar(u'0'));
    }
}

}  // namespace

bool needsEscape(QStringView name)
{
    return std::any_of(name.begin(), name.end(), isControl);
}

QString printedName(QStringView name)
{
    if (!needsEscape(name))
        return name.toString();
    QString out;
    // An escape adds one to three units beyond its character, and the string grows when the
    // reserve runs out.
    out.reserve(name.size() + 8);
    for (const QChar c : name) {
        if (isControl(c))
            appendEscape(out, c.unicode());
        else
            out += c;
    }
    return out;
}

}  // namespace pindor

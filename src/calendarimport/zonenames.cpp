/*
 * Accepts an id only when it is not empty, has no leading, trailing or doubled "/", and consists
 * only of letters, digits, "_+-" and "/".
 */
#include "zonenames.h"

#include <algorithm>

namespace pindor {

bool isZoneName(QByteArrayView id)
{
    const auto inWord = [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
               c == '_' || c == '+' || c == '-';
    };
    // "Etc/GMT+5" passes; "/UTC", "a//b" and "../x" do not.
    if (id.isEmpty() || id.startsWith('/') || id.endsWith('/') || id.contains("//"))
        return false;
    return std::all_of(id.begin(), id.end(), [&](char c) { return inWord(c) || c == '/'; });
}

}  // namespace pindor

#pragma once

#include <gtest/gtest.h>
#include <cctype>
#include <string>

namespace pindor::testing_support {

// The name of a table row for GoogleTest, from its `what`: "the next month" is TheNextMonth.
template <typename Row>
std::string caseNameOfWhat(const testing::TestParamInfo<Row>& info)
{
    std::string name;
    bool wordStarts = true;
    for (const char* c = info.param.what; *c; ++c) {
        const auto letter = static_cast<unsigned char>(*c);
        if (std::isalnum(letter))
            name += wordStarts ? char(std::toupper(letter)) : *c;
        wordStarts = !std::isalnum(letter);
    }
    return name;
}

}  // namespace pindor::testing_support

#pragma once
// Deals of the built-in games as test parameters, named after the game and its number.

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <ostream>
#include <string>

namespace test_support {

struct Deal {
    const char* game;
    int index;  // in the catalogue
    std::int32_t number;
    bool anyCardToEmptyColumns = false;  // King Only switched off first
};

inline void PrintTo(const Deal& deal, std::ostream* out) { *out << deal.game << " #" << deal.number; }

// "SeaTowers_5": the game's letters and digits, then the deal's number.
inline std::string DealName(const testing::TestParamInfo<Deal>& each) {
    std::string name;
    for (const char* c = each.param.game; *c != '\0'; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
    return name + "_" + std::to_string(each.param.number);
}

}  // namespace test_support

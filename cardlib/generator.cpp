// The shuffle generator of the classic deals: a linear congruential generator whose state is
// kept per thread, so a seed set on one thread never disturbs another.

#include <cstdint>

#include "cardlib/dexlin.h"

namespace {
thread_local std::uint32_t generatorState = 1;
}

extern "C" {

void SeedRandomGenerator(std::int32_t seed) { generatorState = static_cast<std::uint32_t>(seed); }

std::int32_t GetRandomNumber() {
    generatorState = generatorState * 214013u + 2531011u;
    return static_cast<std::int32_t>((generatorState >> 16) & 32767u);
}

}  // extern "C"

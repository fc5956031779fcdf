#pragma once
// The card library's C interface, as linked by its own sources and its tests.

#include "cardlib/exports.h"

#define DEXLIN_API __attribute__((visibility("default")))
#define DEXLIN_DECLARE(result, name, params, args) DEXLIN_API result name params;

extern "C" {
DEXLIN_EXPORTS(DEXLIN_DECLARE)
}

#undef DEXLIN_DECLARE

#pragma once
// The program's view of the card library: every export, bound by name from libdexlin.so on its
// first call. A library or operation that cannot be bound ends the program with a message.

#include <string>

#include "cardlib/exports.h"

namespace cardlib {

#define CARDLIB_DECLARE(result, name, params, args) result name params;
DEXLIN_EXPORTS(CARDLIB_DECLARE)
#undef CARDLIB_DECLARE

// The file the library is loaded from; by default libdexlin.so in the library folder (beside the
// executable in the build tree).
// Takes effect only before the first call.
void setLibraryPath(std::string path);
std::string libraryPath();

}  // namespace cardlib

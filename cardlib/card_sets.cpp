// Card-set files. Loading arrives with the card-set reader; until then no set loads.

#include "cardlib/dexlin.h"

extern "C" {
std::int32_t LoadCardFile(std::int32_t, const char*, std::int32_t) { return 0; }
std::int32_t LoadBacks(std::int32_t, const char*) { return 0; }
std::int32_t LoadSymbols(std::int32_t, const char*) { return 0; }
std::int32_t GetBackCount() { return 0; }
std::int32_t GetSymbolCount() { return 0; }
std::int32_t VerifyFile(const char*) { return 0; }
}

// The history reader: any text gives the entries before its first unreadable line, and those
// entries, written again, read back the same.

#include <cstdlib>
#include <string_view>

#include "persist/history.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto entries = persist::ParseHistory(std::string_view(reinterpret_cast<const char*>(data), size));
    std::string written;
    for (const auto& entry : entries) written += persist::FormatHistoryLine(entry);
    if (persist::ParseHistory(written) != entries) std::abort();
    return 0;
}

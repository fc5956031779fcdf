// The history reader: any text gives its readable entries, and those entries, written again,
// read back the same with no unreadable line.

#include <cstdlib>
#include <string_view>

#include "persist/history.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto history = persist::ParseHistory(std::string_view(reinterpret_cast<const char*>(data), size));
    std::string written;
    for (const auto& entry : history.Entries) written += persist::FormatHistoryLine(entry);
    if (persist::ParseHistory(written) != persist::History{history.Entries, 0}) std::abort();
    return 0;
}

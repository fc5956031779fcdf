// The registry store's reader and writer: any text parses, writing it back is stable, and any
// value is stored unchanged (or read as missing when blank, empty or too long).

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>

#include "persist/registry_store.h"
#include "persist/text.h"

namespace {

void check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const auto section = input.ConsumeRandomLengthString(64);
    const auto name = input.ConsumeRandomLengthString(64);
    const auto value = input.ConsumeRandomLengthString(2048);
    persist::RegistryDocument document(input.ConsumeRemainingBytesAsString());

    const auto text = document.text();
    check(persist::RegistryDocument(text).text() == text);

    document.write(section, name, value);
    const bool kept = !persist::TrimBlanks(value).empty() && persist::CharacterCount(value) <= persist::kRegistryValueLimit;
    const auto expected = kept ? value : std::string("<missing>");
    check(document.read(section, name, "<missing>") == expected);
    check(persist::RegistryDocument(document.text()).read(section, name, "<missing>") == expected);

    document.erase(section, name);
    check(persist::RegistryDocument(document.text()).read(section, name, "<missing>") == "<missing>");
    return 0;
}

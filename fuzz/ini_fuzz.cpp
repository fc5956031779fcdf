// The INI reader and writer: any text parses, writing it back is stable, and a value that is
// written reads back (cut to the limit) before and after a round through the text.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>

#include "persist/ini_file.h"
#include "persist/text.h"

namespace {

void check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const auto section = input.ConsumeRandomLengthString(64);
    const auto key = input.ConsumeRandomLengthString(64);
    const auto value = input.ConsumeRandomLengthString(2048);
    persist::IniDocument document(input.ConsumeRemainingBytesAsString());

    const auto text = document.text();
    check(persist::IniDocument(text).text() == text);
    document.value(section, key);
    document.keyCount(section);

    if (document.set(section, key, value)) {
        const std::string expected(persist::FirstCharacters(persist::TrimBlanks(value), persist::kIniValueLimit));
        check(document.value(section, key) == expected);
        check(persist::IniDocument(document.text()).value(section, key) == expected);
    }
    document.eraseKey(section, key);
    check(!document.value(section, key));
    document.set(section, key, value);
    document.eraseSection(section);
    check(!persist::IniDocument(document.text()).value(section, key));
    return 0;
}

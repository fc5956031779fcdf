#pragma once
// The program's per-user key-value store, the stand-in for its registry key: sections (whose
// names may hold "\", as nested keys do) of named string values, names matched without regard
// to letter case. It lives in one file of our own, $XDG_CONFIG_HOME/Vantremo/Pellmara.conf
// (~/.config when the variable is unset), written in one step (file_io.h).
//
// The file is text: "[section]" lines followed by "name=value" lines. Line breaks, "%" and the
// characters that would end a name are written as %XX, so any value is stored unchanged.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace persist {

// Values longer than this read as missing.
inline constexpr std::size_t kRegistryValueLimit = 1023;

class RegistryDocument {
public:
    RegistryDocument() = default;
    // Lines that cannot be read are left out; the rest is kept.
    explicit RegistryDocument(std::string_view text);

    // The stored value; `defaultValue` when it is missing, empty or too long.
    std::string read(std::string_view section, std::string_view name, std::string_view defaultValue = {}) const;
    // Stores the value unchanged, blanks included; a value of nothing but blanks deletes it.
    void write(std::string_view section, std::string_view name, std::string_view value);
    // True when there was a value to delete.
    bool erase(std::string_view section, std::string_view name);
    std::vector<std::string> valueNames(std::string_view section) const;

    std::string text() const;

private:
    struct Section {
        std::string name;
        std::vector<std::pair<std::string, std::string>> values;
    };
    Section* find(std::string_view section);
    const Section* find(std::string_view section) const;

    std::vector<Section> sections_;
};

std::string RegistryFilePath();

std::string ReadRegistryValue(std::string_view section, std::string_view name, std::string_view defaultValue = {});
// A value of nothing but blanks deletes the value instead. False when the store cannot be written.
bool WriteRegistryValue(std::string_view section, std::string_view name, std::string_view value);
// True when a value was deleted; nothing happens when the section does not exist.
bool DeleteRegistryValue(std::string_view section, std::string_view name);
std::vector<std::string> RegistryValueNames(std::string_view section);

// Reads the store once, lets `edit` change it and writes it back once when it changed. False
// when it cannot be written; a store that exists but cannot be read is never replaced.
bool EditRegistry(const std::function<void(RegistryDocument&)>& edit);

}  // namespace persist

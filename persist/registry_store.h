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
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace persist {

// Values longer than this read as missing.
inline constexpr std::size_t kRegistryValueLimit = 1023;
// A store larger than this cannot be read: a hundred thousand values take about 1 MiB.
inline constexpr std::size_t kRegistryFileLimit = std::size_t{8} << 20;

// The sections and values of the store, indexed by name, so that reading and changing it take
// time linear in its size.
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
    struct Value {
        std::string name;
        std::string value;
        bool erased = false;
    };
    struct Section {
        std::string name;
        std::vector<Value> values;  // in the order they were first stored
        std::unordered_map<std::string, std::size_t> byName;  // live values by folded name
    };
    Section* find(std::string_view section);
    const Section* find(std::string_view section) const;
    const Value* findValue(std::string_view section, std::string_view name) const;
    Section& section(std::string_view name);  // found or added
    static void add(Section& section, std::string name, std::string value);

    std::vector<Section> sections_;
    std::unordered_map<std::string, std::size_t> sectionsByName_;  // by folded name
};

std::string RegistryFilePath();
// The whole store; empty when it is missing or cannot be read.
RegistryDocument ReadRegistry();

std::string ReadRegistryValue(std::string_view section, std::string_view name, std::string_view defaultValue = {});
// A stored number, such as a window's place in twips; nothing when it is missing or not a number.
std::optional<double> ReadRegistryNumber(std::string_view section, std::string_view name);
// A value of nothing but blanks deletes the value instead. False when the store cannot be written.
bool WriteRegistryValue(std::string_view section, std::string_view name, std::string_view value);
// True when a value was deleted; nothing happens when the section does not exist.
bool DeleteRegistryValue(std::string_view section, std::string_view name);
std::vector<std::string> RegistryValueNames(std::string_view section);

// Reads the store once, lets `edit` change it and writes it back once when it changed. False
// when it cannot be written; a store that exists but cannot be read is never replaced.
bool EditRegistry(const std::function<void(RegistryDocument&)>& edit);

}  // namespace persist

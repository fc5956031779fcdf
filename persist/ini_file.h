#pragma once
// INI files in the classic private-profile format: section and key names match without regard to
// letter case, blanks around names and values do not count, a value reads back as at most
// 1,022 characters, and the literal "DeleteEntry" deletes a key (as the value) or a whole
// section (as the key). Text is UTF-8; files are written in one step (file_io.h).

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace persist {

inline constexpr std::size_t kIniValueLimit = 1022;
inline constexpr std::string_view kDeleteEntry = "DeleteEntry";

// The lines of one INI file, indexed by section and key, so that a file is read, changed and
// written in time linear in its size. Lines that are neither a section nor a key (comments, text
// before the first section, damaged lines) are kept as they are, so writing a value never loses
// them.
class IniDocument {
public:
    IniDocument() = default;
    explicit IniDocument(std::string_view text);

    // The value, cut to kIniValueLimit characters; empty when the file holds nothing for it.
    std::optional<std::string> value(std::string_view section, std::string_view key) const;
    // How many keys the section holds.
    std::size_t keyCount(std::string_view section) const;

    // Refused (false, nothing changed) when the names or the value cannot be written as one line
    // that reads back the same: see IsStorableSection and IsStorableKey.
    bool set(std::string_view section, std::string_view key, std::string_view value);
    void eraseKey(std::string_view section, std::string_view key);
    void eraseSection(std::string_view section);

    std::string text() const;

private:
    enum class Kind { Other, Section, Key };
    struct Line {
        std::string raw;
        Kind kind = Kind::Other;
        std::string name;   // the section or key, without blanks around it
        std::string value;  // of a key, without blanks around it
        bool erased = false;
    };
    // A section's header line and the lines up to the next header. The text before the first
    // header is a section without a name that no look-up finds.
    struct Section {
        std::vector<Line> lines;
        bool erased = false;
    };
    struct Place {
        std::size_t section;
        std::size_t line;
    };
    // Every section of one name (a name may head several), with their live keys: a look-up costs
    // the same however often a name or key repeats.
    struct Named {
        std::vector<std::size_t> sections;  // in file order
        std::unordered_map<std::string, std::vector<Place>> keys;  // by folded name, in file order
        std::size_t keyCount = 0;
    };
    static Line parse(std::string raw);
    void append(Line line);
    Section& addSection(std::string_view name);
    const Named* named(std::string_view section) const;
    // The first live line of the key in the sections of that name.
    std::optional<Place> findKey(std::string_view section, std::string_view key) const;

    std::vector<Section> sections_;
    std::unordered_map<std::string, Named> byName_;  // by folded section name
};

// A section name can be written when it holds no line break.
bool IsStorableSection(std::string_view section);
// A key can be written when it holds no line break and no "=", is not blank, and does not begin
// like a section ("[") or a comment (";").
bool IsStorableKey(std::string_view key);

// The file's contents; an empty document when the file is missing or cannot be read (it is not a
// regular file, or larger than kIniFileLimit).
IniDocument ReadIniFile(const std::string& file);

// The stored value, or `defaultValue` when the file, the section or the key is missing.
std::string ReadIniValue(const std::string& file, std::string_view section, std::string_view key,
                         std::string_view defaultValue);

// Creates the file and the section when needed. On failure shows "Ini File error number " with
// the system's error number and returns false.
bool WriteIniValue(const std::string& file, std::string_view section, std::string_view key, std::string_view value);

// Reads the file once, lets `edit` change it, and writes it back once (only when it changed):
// for callers that write many values. Fails like WriteIniValue. A file that exists but cannot be
// read is never replaced.
bool EditIniFile(const std::string& file, const std::function<void(IniDocument&)>& edit);

}  // namespace persist

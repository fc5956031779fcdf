/*
 * Keeps the per-user store as a RegistryDocument. The constructor parses text into sections and
 * values, read, write and erase work on the in-memory indexes, and text() turns it back into lines
 * with specials escaped as %XX. The free functions read the whole file on every call, and every
 * change goes through EditRegistry, which loads the file, applies one edit and replaces the file
 * only when the text changed. Erased values stay in their section's vector, only flagged, so the
 * indexes held in byName stay valid; text() leaves them out.
 */
#include "persist/registry_store.h"

#include <algorithm>
#include <charconv>
#include <filesystem>

#include "persist/data_folder.h"
#include "persist/file_io.h"
#include "persist/text.h"

namespace persist {
namespace {

// Escaped along with control characters so that a header line reads back to the same section name.
constexpr std::string_view kSectionSpecials = "%[]";
// A name's "=" would be taken as the split between name and value, a leading ";" as a comment, and
// a leading "[" as a section header, so all are escaped.
constexpr std::string_view kNameSpecials = "%=[;";
// Values need only "%" and control characters escaped, because everything after the first "=" of a
// line belongs to the value.
constexpr std::string_view kValueSpecials = "%";

// Control bytes, DEL and the given specials become "%" and two upper-case hex digits: a line feed
// (0x0A) becomes "%0A" and "%" becomes "%25". Bytes of 0x80 and above pass unchanged.
std::string escape(std::string_view text, std::string_view specials) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string result;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F || specials.find(c) != std::string_view::npos) {
            result += '%';
            result += hex[byte >> 4];
            result += hex[byte & 0x0F];
        } else {
            result += c;
        }
    }
    return result;
}

// Either letter case is accepted, so "%0a" reads like "%0A"; -1 marks a character that is no hex
// digit.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// A "%" that starts no escape stands for itself.
std::string unescape(std::string_view text) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Two characters must follow the "%": in "ab%4" the check i + 2 < size fails at i = 2, so
        // the "%" and the "4" are copied as they are.
        if (text[i] == '%' && i + 2 < text.size() && hexDigit(text[i + 1]) >= 0 && hexDigit(text[i + 2]) >= 0) {
            result += static_cast<char>(hexDigit(text[i + 1]) * 16 + hexDigit(text[i + 2]));
            i += 2;
        } else {
            result += text[i];
        }
    }
    return result;
}

bool isBlank(std::string_view value) { return TrimBlanks(value).empty(); }

// An empty path, which happens when no config folder can be found, reads as a missing file, so
// callers treat it like a store that does not exist yet.
std::error_code readStore(const std::string& path, std::string& text) {
    if (path.empty()) return std::make_error_code(std::errc::no_such_file_or_directory);
    return ReadStoredFile(path, kRegistryFileLimit, text);
}

// A missing file gives an empty document to write into. Any other read error is returned, so that
// EditRegistry never overwrites a store it could not read.
std::error_code loadForWriting(const std::string& path, RegistryDocument& document) {
    std::string text;
    const auto error = readStore(path, text);
    if (error && error != std::errc::no_such_file_or_directory) return error;
    document = RegistryDocument(text);
    return {};
}

}  // namespace

// Lines are split on LF and lose a trailing CR, so both line ends read the same. Lines before the
// first header, lines starting with ";" and lines without "=" are skipped.
RegistryDocument::RegistryDocument(std::string_view text) {
    Section* current = nullptr;
    while (!text.empty()) {
        const auto end = text.find('\n');
        auto line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.ends_with('\r')) line.remove_suffix(1);

        // A repeated header joins the section already there, because section() looks names up by
        // folded name.
        if (line.starts_with('[') && line.ends_with(']') && line.size() >= 2) {
            current = &section(unescape(line.substr(1, line.size() - 2)));
        } else if (const auto equals = line.find('='); current && equals != std::string_view::npos &&
                                                      !line.starts_with(';')) {
            // The first of two values of one name holds.
            auto name = unescape(line.substr(0, equals));
            // Names are compared folded, so "Speed" after "speed" counts as the same name and is
            // dropped.
            if (!current->byName.contains(FoldCase(name))) add(*current, std::move(name), unescape(line.substr(equals + 1)));
        }
    }
}

// sectionsByName_ holds indexes into sections_, so growing the vector does not spoil the map. A
// pointer returned here is only good until the next section is added.
RegistryDocument::Section* RegistryDocument::find(std::string_view section) {
    const auto found = sectionsByName_.find(FoldCase(section));
    return found == sectionsByName_.end() ? nullptr : &sections_[found->second];
}

const RegistryDocument::Section* RegistryDocument::find(std::string_view section) const {
    // Reuses the non-const lookup, which changes nothing.
    return const_cast<RegistryDocument*>(this)->find(section);
}

const RegistryDocument::Value* RegistryDocument::findValue(std::string_view section, std::string_view name) const {
    const Section* s = find(section);
    if (!s) return nullptr;
    const auto found = s->byName.find(FoldCase(name));
    return found == s->byName.end() ? nullptr : &s->values[found->second];
}

// The first spelling of a name is kept; later lookups in another letter case return the same
// section.
RegistryDocument::Section& RegistryDocument::section(std::string_view name) {
    if (Section* existing = find(name)) return *existing;
    sectionsByName_.emplace(FoldCase(name), sections_.size());
    return sections_.emplace_back(Section{std::string(name), {}, {}});
}

// Appends without looking for the name. Both callers check byName first, so a name has at most one
// live value.
void RegistryDocument::add(Section& section, std::string name, std::string value) {
    section.byName.emplace(FoldCase(name), section.values.size());
    section.values.push_back({std::move(name), std::move(value)});
}

std::string RegistryDocument::read(std::string_view section, std::string_view name, std::string_view defaultValue) const {
    const Value* found = findValue(section, name);
    // An empty value, or one longer than kRegistryValueLimit as CharacterCount counts it, gives
    // the default, so a value of 1024 characters reads as missing.
    if (found && !found->value.empty() && CharacterCount(found->value) <= kRegistryValueLimit) return found->value;
    return std::string(defaultValue);
}

void RegistryDocument::write(std::string_view section, std::string_view name, std::string_view value) {
    // A value that TrimBlanks reduces to nothing deletes the entry instead of storing it.
    if (isBlank(value)) {
        erase(section, name);
        return;
    }
    Section& s = this->section(section);
    // An existing value keeps its place and the first spelling of its name; only its text changes.
    if (const auto found = s.byName.find(FoldCase(name)); found != s.byName.end()) s.values[found->second].value = value;
    else add(s, std::string(name), std::string(value));
}

bool RegistryDocument::erase(std::string_view section, std::string_view name) {
    Section* s = find(section);
    if (!s) return false;
    const auto found = s->byName.find(FoldCase(name));
    if (found == s->byName.end()) return false;
    // The entry is flagged rather than removed, because byName holds indexes into values. Writing
    // the name again later appends a new entry at the end.
    s->values[found->second].erased = true;
    s->byName.erase(found);
    return true;
}

std::vector<std::string> RegistryDocument::valueNames(std::string_view section) const {
    std::vector<std::string> names;
    if (const Section* s = find(section)) {
        for (const auto& value : s->values)
            if (!value.erased) names.push_back(value.name);
    }
    return names;
}

std::string RegistryDocument::text() const {
    // On reading, this first line is skipped, since it starts with ";" and comes before any
    // section.
    std::string result = "; Pellmara per-user settings. Names match without regard to letter case.\n";
    for (const auto& section : sections_) {
        // Sections with no live values, such as an empty header read from the file, are not
        // written.
        if (section.byName.empty()) continue;
        result += "[" + escape(section.name, kSectionSpecials) + "]\n";
        for (const auto& [name, value, erased] : section.values) {
            if (!erased) result += escape(name, kNameSpecials) + "=" + escape(value, kValueSpecials) + "\n";
        }
    }
    return result;
}

// Empty when XdgBaseFolder finds no base folder. Every read then gives its default and every edit
// returns false.
std::string RegistryFilePath() {
    const auto config = XdgBaseFolder("XDG_CONFIG_HOME", ".config");
    return config.empty() ? std::string{} : config + "/Vantremo/Pellmara.conf";
}

RegistryDocument ReadRegistry() {
    std::string text;
    // Any read failure, including a missing or oversized file, gives an empty document.
    if (readStore(RegistryFilePath(), text)) return {};
    return RegistryDocument(text);
}

std::string ReadRegistryValue(std::string_view section, std::string_view name, std::string_view defaultValue) {
    return ReadRegistry().read(section, name, defaultValue);
}

std::optional<double> ReadRegistryNumber(std::string_view section, std::string_view name) {
    const std::string text(TrimBlanks(ReadRegistryValue(section, name)));
    float value = 0;
    // The whole trimmed text must be a number: "12" and "-3.5" give values, while "12px" or a
    // missing value gives nothing.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

bool WriteRegistryValue(std::string_view section, std::string_view name, std::string_view value) {
    return EditRegistry([&](RegistryDocument& document) { document.write(section, name, value); });
}

bool DeleteRegistryValue(std::string_view section, std::string_view name) {
    bool deleted = false;
    // deleted is set only inside the edit, so an unreadable store and an absent value both give
    // false.
    const bool written = EditRegistry([&](RegistryDocument& document) { deleted = document.erase(section, name); });
    return written && deleted;
}

std::vector<std::string> RegistryValueNames(std::string_view section) { return ReadRegistry().valueNames(section); }

bool EditRegistry(const std::function<void(RegistryDocument&)>& edit) {
    const auto path = RegistryFilePath();
    if (path.empty()) return false;
    RegistryDocument document;
    if (loadForWriting(path, document)) return false;
    // Comparing the whole text before and after skips the write when nothing changed, for example
    // when a value is written that is already stored, or a value is erased that is not there.
    const auto before = document.text();
    edit(document);
    const auto after = document.text();
    if (after == before) return true;
    std::error_code error;
    // An error here is ignored; if the folder still is not there, ReplaceFile fails and its
    // failure becomes the result.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    return !ReplaceFile(path, after);
}

}  // namespace persist

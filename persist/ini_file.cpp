/*
 * Parses INI text into an IniDocument that keeps every line, indexes the keys by folded section
 * and key name, edits by marking lines erased or inserting new ones, and turns the result back
 * into text. A Place is a section index plus a line index, so sections are never removed from
 * sections_ and a line is inserted only where no indexed key follows it. The free functions read a
 * file through ReadStoredFile. EditIniFile loads the file, lets a callback edit it, compares the
 * text before and after, and replaces the file only when it changed, reporting any error in a
 * message box.
 */
#include "persist/ini_file.h"

#include <algorithm>

#include "engine/ports/message_box.h"
#include "persist/file_io.h"
#include "persist/text.h"

namespace persist {
namespace {

// Either character would split a name or value into two lines when read back, so text holding one
// is refused.
bool holdsLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

void reportWriteError(const std::error_code& error) {
    ports::messageBox().show("Ini File error number " + std::to_string(error.value()), "Error", ports::Buttons::Ok,
                             ports::Icon::Critical);
}

// The document of an existing file, or of none. A file that exists but cannot be read gives an
// error, so that its contents are never replaced by what little we know.
std::error_code loadForWriting(const std::string& file, IniDocument& document) {
    std::string text;
    const auto error = ReadStoredFile(file, kIniFileLimit, text);
    // A missing file is loaded as an empty document, so a write creates it; any other read error
    // stops the write.
    if (error && error != std::errc::no_such_file_or_directory) return error;
    document = IniDocument(text);
    return {};
}

}  // namespace

IniDocument::IniDocument(std::string_view text) {
    sections_.emplace_back();  // the text before the first section
    while (!text.empty()) {
        // Lines end at LF, and a final LF adds no empty line: "a\n" yields one line, which text()
        // writes back as "a\n". Text without a final LF gains one when written.
        const auto end = text.find('\n');
        // Every carriage return at the end goes, so that a line written back reads the same.
        append(parse(std::string(TrimRight(text.substr(0, end), "\r"))));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
}

IniDocument::Line IniDocument::parse(std::string raw) {
    Line line;
    line.raw = std::move(raw);
    // Only the trimmed content decides the kind, while raw keeps the blanks for writing back.
    const auto content = TrimBlanks(line.raw);
    if (content.starts_with('[')) {
        // The name runs to the last "]", so that a name may itself hold one.
        const auto close = content.rfind(']');
        line.kind = Kind::Section;
        // Example: "[ Game ]" gives close 7 and substr(1, 6), " Game ", trimmed to "Game". With no
        // "]", the rest of the line after "[" is the name.
        line.name = TrimBlanks(content.substr(1, close == std::string_view::npos ? close : close - 1));
    } else if (const auto equals = content.find('='); equals != std::string_view::npos && !content.starts_with(';')) {
        // A line starting with ";" is a comment even when it holds "=", and a line starting with
        // "[" is a section even when it holds "=". A key splits at the first "=", so its value may
        // hold more.
        line.kind = Kind::Key;
        line.name = TrimBlanks(content.substr(0, equals));
        line.value = TrimBlanks(content.substr(equals + 1));
    }
    return line;
}

void IniDocument::append(Line line) {
    if (line.kind == Kind::Section) {
        // The section is registered under its trimmed name, then its made-up header is replaced by
        // the line as read, keeping that line's spacing.
        addSection(line.name).lines.front() = std::move(line);
        return;
    }
    Section& section = sections_.back();
    // Keys before the first header, in section 0, are kept as lines but never indexed, so no
    // look-up finds them. The Place taken is the line's index before the push.
    if (line.kind == Kind::Key && sections_.size() > 1) {
        Named& n = byName_[FoldCase(section.lines.front().name)];
        n.keys[FoldCase(line.name)].push_back({sections_.size() - 1, section.lines.size()});
        ++n.keyCount;
    }
    section.lines.push_back(std::move(line));
}

IniDocument::Section& IniDocument::addSection(std::string_view name) {
    // Registered before emplace_back, so the recorded index is the new section's position.
    byName_[FoldCase(name)].sections.push_back(sections_.size());
    Section& section = sections_.emplace_back();
    section.lines.push_back(parse("[" + std::string(name) + "]"));
    return section;
}

const IniDocument::Named* IniDocument::named(std::string_view section) const {
    const auto found = byName_.find(FoldCase(TrimBlanks(section)));
    return found == byName_.end() ? nullptr : &found->second;
}

std::optional<IniDocument::Place> IniDocument::findKey(std::string_view section, std::string_view key) const {
    const Named* n = named(section);
    if (!n) return std::nullopt;
    const auto found = n->keys.find(FoldCase(TrimBlanks(key)));
    if (found == n->keys.end()) return std::nullopt;
    return found->second.front();
}

std::optional<std::string> IniDocument::value(std::string_view section, std::string_view key) const {
    const auto place = findKey(section, key);
    if (!place) return std::nullopt;
    return std::string(FirstCharacters(sections_[place->section].lines[place->line].value, kIniValueLimit));
}

std::size_t IniDocument::keyCount(std::string_view section) const {
    const Named* n = named(section);
    return n ? n->keyCount : 0;
}

bool IniDocument::set(std::string_view section, std::string_view key, std::string_view value) {
    if (!IsStorableSection(section) || !IsStorableKey(key) || holdsLineBreak(value)) return false;
    section = TrimBlanks(section);
    key = TrimBlanks(key);
    // The raw line keeps any blanks around the value, while parse stores the value trimmed.
    Line line = parse(std::string(key) + "=" + std::string(value));
    if (const auto place = findKey(section, key)) {
        // An existing key is overwritten at its first live line, keeping its Place. Later
        // duplicates stay as they were, and value() never reaches them.
        sections_[place->section].lines[place->line] = std::move(line);
        return true;
    }
    if (!named(section)) {
        // A new section starts after a blank line.
        for (auto s = sections_.rbegin(); s != sections_.rend(); ++s) {
            if (s->erased) continue;
            const auto last = std::find_if(s->lines.rbegin(), s->lines.rend(), [](const Line& l) { return !l.erased; });
            if (last == s->lines.rend()) continue;
            if (!TrimBlanks(last->raw).empty()) s->lines.push_back(parse(""));
            break;
        }
        addSection(section);
    }
    // A new key goes after the last key of the first section of that name. Only lines that are
    // not live keys follow it, so no listed place moves.
    Named& n = byName_[FoldCase(section)];
    const std::size_t first = n.sections.front();
    auto& lines = sections_[first].lines;
    // Example: lines [header, "a=1", "; note", ""] give at 4, then 3, then 2, where the live key
    // "a=1" stops the walk, so the key is inserted at 2. The walk never passes the header at index
    // 0.
    std::size_t at = lines.size();
    while (at > 1 && (lines[at - 1].kind != Kind::Key || lines[at - 1].erased)) --at;
    // findKey found no live place for this key, so this is its only entry.
    n.keys[FoldCase(key)].push_back({first, at});
    ++n.keyCount;
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), std::move(line));
    return true;
}

void IniDocument::eraseKey(std::string_view section, std::string_view key) {
    const auto n = byName_.find(FoldCase(TrimBlanks(section)));
    if (n == byName_.end()) return;
    const auto found = n->second.keys.find(FoldCase(TrimBlanks(key)));
    if (found == n->second.keys.end()) return;
    // Lines are only marked, never removed, so every other Place stays valid. Each copy of the key
    // in each section of that name goes.
    for (const Place& place : found->second) sections_[place.section].lines[place.line].erased = true;
    n->second.keyCount -= found->second.size();
    n->second.keys.erase(found);
}

void IniDocument::eraseSection(std::string_view section) {
    const auto found = byName_.find(FoldCase(TrimBlanks(section)));
    if (found == byName_.end()) return;
    // The sections stay in sections_, marked erased, so indexes hold; a later set of that name
    // adds a fresh section at the end.
    for (const std::size_t s : found->second.sections) sections_[s].erased = true;
    byName_.erase(found);
}

std::string IniDocument::text() const {
    std::string result;
    for (const auto& section : sections_) {
        if (section.erased) continue;
        for (const auto& line : section.lines) {
            // Every written line ends with LF alone, whatever the file used.
            if (!line.erased) result.append(line.raw).push_back('\n');
        }
    }
    return result;
}

bool IsStorableSection(std::string_view section) { return !holdsLineBreak(section); }

bool IsStorableKey(std::string_view key) {
    // A key starting with "[" would read back as a section, one starting with ";" as a comment,
    // and one holding "=" would split at the wrong place.
    const auto name = TrimBlanks(key);
    return !name.empty() && !holdsLineBreak(name) && name.find('=') == std::string_view::npos &&
           !name.starts_with('[') && !name.starts_with(';');
}

IniDocument ReadIniFile(const std::string& file) {
    std::string text;
    // Any read error, a missing file included, gives an empty document.
    if (ReadStoredFile(file, kIniFileLimit, text)) return {};
    return IniDocument(text);
}

std::string ReadIniValue(const std::string& file, std::string_view section, std::string_view key,
                         std::string_view defaultValue) {
    return ReadIniFile(file).value(section, key).value_or(std::string(defaultValue));
}

bool WriteIniValue(const std::string& file, std::string_view section, std::string_view key, std::string_view value) {
    bool refused = false;
    const bool written = EditIniFile(file, [&](IniDocument& document) {
        // The comparisons are exact, so only "DeleteEntry" in this letter case deletes.
        if (key == kDeleteEntry) document.eraseSection(section);
        else if (value == kDeleteEntry) document.eraseKey(section, key);
        else refused = !document.set(section, key, value);
    });
    // A refused set leaves the text unchanged, so EditIniFile writes nothing and returns true; the
    // refusal is then reported here, once, as invalid_argument.
    if (written && refused) reportWriteError(std::make_error_code(std::errc::invalid_argument));
    return written && !refused;
}

bool EditIniFile(const std::string& file, const std::function<void(IniDocument&)>& edit) {
    IniDocument document;
    std::error_code error = loadForWriting(file, document);
    if (!error) {
        const auto before = document.text();
        edit(document);
        const auto after = document.text();
        // An unchanged text skips the write entirely, so an edit that changes nothing never
        // touches the file.
        if (after == before) return true;
        error = ReplaceFile(file, after);
    }
    // One report covers both a load error and a write error.
    if (error) reportWriteError(error);
    return !error;
}

}  // namespace persist

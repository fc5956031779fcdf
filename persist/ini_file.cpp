#include "persist/ini_file.h"

#include <algorithm>

#include "engine/ports/message_box.h"
#include "persist/file_io.h"
#include "persist/text.h"

namespace persist {
namespace {

bool holdsLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

void reportWriteError(const std::error_code& error) {
    ports::messageBox().show("Ini File error number " + std::to_string(error.value()), "Error", ports::Buttons::Ok,
                             ports::Icon::Critical);
}

// The document of an existing file, or of none. A file that exists but cannot be read gives an
// error, so that its contents are never replaced by what little we know.
std::error_code loadForWriting(const std::string& file, IniDocument& document) {
    std::string text;
    const auto error = ReadFileText(file, text);
    if (error && error != std::errc::no_such_file_or_directory) return error;
    document = IniDocument(text);
    return {};
}

}  // namespace

IniDocument::IniDocument(std::string_view text) {
    while (!text.empty()) {
        const auto end = text.find('\n');
        // Every carriage return at the end goes, so that a line written back reads the same.
        const auto line = TrimRight(text.substr(0, end), "\r");
        lines_.push_back(parse(std::string(line)));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
}

IniDocument::Line IniDocument::parse(std::string raw) {
    Line line;
    line.raw = std::move(raw);
    const auto content = TrimBlanks(line.raw);
    if (content.starts_with('[')) {
        // The name runs to the last "]", so that a name may itself hold one.
        const auto close = content.rfind(']');
        line.kind = Kind::Section;
        line.name = TrimBlanks(content.substr(1, close == std::string_view::npos ? close : close - 1));
    } else if (const auto equals = content.find('='); equals != std::string_view::npos && !content.starts_with(';')) {
        line.kind = Kind::Key;
        line.name = TrimBlanks(content.substr(0, equals));
        line.value = TrimBlanks(content.substr(equals + 1));
    }
    return line;
}

void IniDocument::forEachKey(std::string_view section, const std::function<void(std::size_t)>& visit) const {
    section = TrimBlanks(section);
    bool inSection = false;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (lines_[i].kind == Kind::Section) inSection = EqualsIgnoringCase(lines_[i].name, section);
        else if (inSection && lines_[i].kind == Kind::Key) visit(i);
    }
}

std::optional<std::string> IniDocument::value(std::string_view section, std::string_view key) const {
    key = TrimBlanks(key);
    std::optional<std::string> found;
    forEachKey(section, [&](std::size_t i) {
        if (!found && EqualsIgnoringCase(lines_[i].name, key))
            found = std::string(FirstCharacters(lines_[i].value, kIniValueLimit));
    });
    return found;
}

std::size_t IniDocument::keyCount(std::string_view section) const {
    std::size_t count = 0;
    forEachKey(section, [&](std::size_t) { ++count; });
    return count;
}

bool IniDocument::set(std::string_view section, std::string_view key, std::string_view value) {
    if (!IsStorableSection(section) || !IsStorableKey(key) || holdsLineBreak(value)) return false;
    section = TrimBlanks(section);
    key = TrimBlanks(key);
    auto raw = std::string(key) + "=" + std::string(value);

    std::optional<std::size_t> existing;
    forEachKey(section, [&](std::size_t i) {
        if (!existing && EqualsIgnoringCase(lines_[i].name, key)) existing = i;
    });
    if (existing) {
        lines_[*existing] = parse(std::move(raw));
        return true;
    }
    // A new key goes after the last key of the first section of that name.
    std::optional<std::size_t> after;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (lines_[i].kind == Kind::Section) {
            if (after) break;
            if (EqualsIgnoringCase(lines_[i].name, section)) after = i;
        } else if (after && lines_[i].kind == Kind::Key) {
            after = i;
        }
    }
    if (!after) {
        if (!lines_.empty() && !TrimBlanks(lines_.back().raw).empty()) lines_.push_back(parse(""));
        lines_.push_back(parse("[" + std::string(section) + "]"));
        after = lines_.size() - 1;
    }
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(*after + 1), parse(std::move(raw)));
    return true;
}

void IniDocument::eraseKey(std::string_view section, std::string_view key) {
    key = TrimBlanks(key);
    std::vector<std::size_t> doomed;
    forEachKey(section, [&](std::size_t i) {
        if (EqualsIgnoringCase(lines_[i].name, key)) doomed.push_back(i);
    });
    for (auto i = doomed.rbegin(); i != doomed.rend(); ++i) lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(*i));
}

void IniDocument::eraseSection(std::string_view section) {
    section = TrimBlanks(section);
    bool inSection = false;
    std::erase_if(lines_, [&](const Line& line) {
        if (line.kind == Kind::Section) inSection = EqualsIgnoringCase(line.name, section);
        return inSection;
    });
}

std::string IniDocument::text() const {
    std::string result;
    for (const auto& line : lines_) result += line.raw + "\n";
    return result;
}

bool IsStorableSection(std::string_view section) { return !holdsLineBreak(section); }

bool IsStorableKey(std::string_view key) {
    const auto name = TrimBlanks(key);
    return !name.empty() && !holdsLineBreak(name) && name.find('=') == std::string_view::npos &&
           !name.starts_with('[') && !name.starts_with(';');
}

IniDocument ReadIniFile(const std::string& file) {
    std::string text;
    if (ReadFileText(file, text)) return {};
    return IniDocument(text);
}

std::string ReadIniValue(const std::string& file, std::string_view section, std::string_view key,
                         std::string_view defaultValue) {
    return ReadIniFile(file).value(section, key).value_or(std::string(defaultValue));
}

bool WriteIniValue(const std::string& file, std::string_view section, std::string_view key, std::string_view value) {
    bool refused = false;
    const bool written = EditIniFile(file, [&](IniDocument& document) {
        if (key == kDeleteEntry) document.eraseSection(section);
        else if (value == kDeleteEntry) document.eraseKey(section, key);
        else refused = !document.set(section, key, value);
    });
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
        if (after == before) return true;
        error = ReplaceFile(file, after);
    }
    if (error) reportWriteError(error);
    return !error;
}

}  // namespace persist

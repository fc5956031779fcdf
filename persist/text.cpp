/*
 * Implements the byte-level text rules the stores share: ASCII-only letter case, trimming of
 * blanks and tabs, counting and cutting UTF-8 text by character, escaping text for messages, and
 * parsing of stored integers and booleans. The character rules rest on one test,
 * continuesCharacter: a byte of the form 10xxxxxx continues a sequence, and any other byte starts
 * a character. Only Printable validates whole sequences, through utf8Length. The counting and
 * cutting functions look at lead bytes alone.
 */
#include "persist/text.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

namespace persist {
namespace {

// Only A to Z change. Every byte of a multi-byte UTF-8 character is 0x80 or above, so folding
// never alters one.
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
bool continuesCharacter(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The length of the valid UTF-8 sequence at the start of `text`, or 0.
std::size_t utf8Length(std::string_view text) {
    // Printable calls this only while its text is not empty, so the first byte is always there to
    // read.
    const auto at = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    if (at(0) < 0x80) return 1;
    // Lead bytes, their sequence's length and the range of the second byte: no overlong forms, no
    // surrogates, nothing beyond U+10FFFF.
    struct Form {
        unsigned char first, last;
        std::size_t length;
        unsigned char low, high;
    };
    static constexpr Form kForms[] = {{0xC2, 0xDF, 2, 0x80, 0xBF}, {0xE0, 0xE0, 3, 0xA0, 0xBF}, {0xE1, 0xEC, 3, 0x80, 0xBF},
                                      {0xED, 0xED, 3, 0x80, 0x9F}, {0xEE, 0xEF, 3, 0x80, 0xBF}, {0xF0, 0xF0, 4, 0x90, 0xBF},
                                      {0xF1, 0xF3, 4, 0x80, 0xBF}, {0xF4, 0xF4, 4, 0x80, 0x8F}};
    for (const Form& form : kForms) {
        if (at(0) < form.first || at(0) > form.last) continue;
        // The size test comes first, so at(1) never reads past the end. For example, E0 80 80 is
        // an overlong form: its second byte, 0x80, is below 0xA0, so the result is 0.
        if (text.size() < form.length || at(1) < form.low || at(1) > form.high) return 0;
        for (std::size_t i = 2; i < form.length; ++i)
            if (!continuesCharacter(text[i])) return 0;
        return form.length;
    }
    // Bytes 0x80 to 0xC1 and 0xF5 to 0xFF match no form: they are stray continuation bytes or
    // leads that valid UTF-8 never uses.
    return 0;
}

}  // namespace

std::string Printable(std::string_view text, std::size_t maxCharacters) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string shown;
    // An invalid byte counts as one character, and so does a whole control sequence. Example:
    // "a\x01b" with maxCharacters 2 shows 'a', then "\x01", then "..." because "b" remains. Text
    // of exactly maxCharacters characters gets no "...".
    for (std::size_t characters = 0; !text.empty(); ++characters) {
        if (characters == maxCharacters) return shown + "...";
        const auto byte = static_cast<unsigned char>(text.front());
        const std::size_t length = utf8Length(text);
        // C0 controls and DEL; C1 controls (U+0080 to U+009F) are C2 80 to C2 9F.
        const bool control = byte < 0x20 || byte == 0x7F || (byte == 0xC2 && length == 2 && static_cast<unsigned char>(text[1]) < 0xA0);
        if (length == 0 || control) {
            // An invalid sequence escapes only its first byte, so the next byte gets a fresh
            // check. A C1 control escapes both of its bytes: C2 85 becomes \xC2\x85.
            for (std::size_t i = 0; i < std::max<std::size_t>(length, 1); ++i) {
                const auto each = static_cast<unsigned char>(text[i]);
                shown += "\\x";
                shown += hex[each >> 4];
                shown += hex[each & 0x0F];
            }
            text.remove_prefix(std::max<std::size_t>(length, 1));
        } else {
            shown += text.substr(0, length);
            text.remove_prefix(length);
        }
    }
    return shown;
}

std::string FoldCase(std::string_view text) {
    std::string folded(text);
    for (char& c : folded) c = lower(c);
    return folded;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return lower(x) == lower(y); });
}

std::string_view TrimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string_view TrimRight(std::string_view text, std::string_view characters) {
    const auto last = text.find_last_not_of(characters);
    return last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
}

std::size_t CharacterCount(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) { return !continuesCharacter(c); }));
}

std::string_view FirstCharacters(std::string_view text, std::size_t count) {
    std::size_t end = 0;
    for (std::size_t seen = 0; end < text.size(); ++end) {
        // The loop stops at the lead byte of the character after the first `count`. Example: "aéb"
        // (61 C3 A9 62) with count 2 breaks at index 3 and gives "aé". With count 0 it gives "".
        if (!continuesCharacter(text[end]) && seen++ == count) break;
    }
    return text.substr(0, end);
}

std::string_view FirstBytes(std::string_view text, std::size_t bytes) {
    if (text.size() <= bytes) return text;
    std::size_t end = bytes;
    while (end > 0 && continuesCharacter(text[end])) --end;
    return text.substr(0, end);
}

std::optional<std::int32_t> ParseInteger(std::string_view text) {
    text = TrimBlanks(text);
    // from_chars accepts a leading '-' but not a '+', so one '+' is dropped. "+-5" keeps its '+',
    // which makes the parse fail instead of reading -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Trailing characters, as in "12x", leave end short of the text's end and are refused.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    // The value is read into 64 bits, so 2147483648 is refused here by range rather than wrapping.
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::optional<bool> ParseBoolean(std::string_view text) {
    const auto trimmed = TrimBlanks(text);
    if (EqualsIgnoringCase(trimmed, "True")) return true;
    if (EqualsIgnoringCase(trimmed, "False")) return false;
    // Example: " 2 " gives true and "0" gives false. "yes" gives nullopt.
    if (const auto number = ParseInteger(trimmed)) return *number != 0;
    return std::nullopt;
}

const char* FormatBoolean(bool value) { return value ? "True" : "False"; }

}  // namespace persist

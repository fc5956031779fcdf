#pragma once
// Small text rules shared by the stores: letter case, blanks, characters of UTF-8 text, and the
// conversions of stored values.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace persist {

// Letter case is ignored for ASCII letters only; other bytes must match exactly.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// Without the surrounding blanks and tabs.
std::string_view TrimBlanks(std::string_view text);
std::string_view TrimRight(std::string_view text, std::string_view characters);

// Characters, not bytes: a byte that continues a UTF-8 sequence does not count.
std::size_t CharacterCount(std::string_view text);
std::string_view FirstCharacters(std::string_view text, std::size_t count);
// At most `bytes` bytes, cut before a character rather than through one.
std::string_view FirstBytes(std::string_view text, std::size_t bytes);

// The text as it can be shown in a message: at most `maxCharacters` characters (then "..."),
// with control characters and bytes that are not UTF-8 written as \xNN.
std::string Printable(std::string_view text, std::size_t maxCharacters = SIZE_MAX);

// Folds ASCII letters to lower case, as EqualsIgnoringCase compares them: a key for look-ups.
std::string FoldCase(std::string_view text);

// A decimal integer with optional blanks around it and an optional sign.
std::optional<std::int32_t> ParseInteger(std::string_view text);
// "True" or "False" in any letter case, or an integer (nonzero is true).
std::optional<bool> ParseBoolean(std::string_view text);
const char* FormatBoolean(bool value);

}  // namespace persist

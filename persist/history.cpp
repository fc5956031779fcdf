/*
 * Reads and writes a player's history of one game: lines of "number,score,#YYYY-MM-DD
 * HH:MM:SS#,#TRUE#" (or FALSE) ending in CR LF. ParseHistory splits the text into lines and keeps
 * each line that parses fully, counting the others as unreadable. Reading goes through
 * ReadStoredFile under kHistoryFileLimit, and appending goes through AppendToFile, which first
 * completes a cut last line.
 */
#include "persist/history.h"

#include <charconv>
#include <cstdio>
#include <optional>

#include "persist/file_io.h"
#include "persist/text.h"

namespace persist {
namespace {

// Cuts the next comma-separated item off `line`.
std::string_view nextItem(std::string_view& line) {
    // Without a comma the whole rest is the item and `line` becomes empty. Blanks around the item
    // are trimmed.
    const auto comma = line.find(',');
    const auto item = TrimBlanks(line.substr(0, comma));
    line.remove_prefix(comma == std::string_view::npos ? line.size() : comma + 1);
    return item;
}

// The text between two "#", or nothing.
std::optional<std::string_view> hashed(std::string_view item) {
    // A lone "#" is refused by the size check.
    if (item.size() < 2 || !item.starts_with('#') || !item.ends_with('#')) return std::nullopt;
    return item.substr(1, item.size() - 2);
}

// Exactly `digits` decimal digits at `at`, within [lowest, highest].
std::optional<int> field(std::string_view text, std::size_t at, std::size_t digits, int lowest, int highest) {
    if (at + digits > text.size()) return std::nullopt;
    int value = 0;
    for (std::size_t i = at; i < at + digits; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        // At most four digits are read, so the value cannot overflow.
        value = value * 10 + (text[i] - '0');
    }
    if (value < lowest || value > highest) return std::nullopt;
    return value;
}

// "YYYY-MM-DD HH:MM:SS"
std::optional<DateTime> parseDateTime(std::string_view text) {
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' || text[16] != ':')
        return std::nullopt;
    // The day is checked only against 1 to 31, whatever the month.
    const auto year = field(text, 0, 4, 0, 9999), month = field(text, 5, 2, 1, 12), day = field(text, 8, 2, 1, 31);
    const auto hour = field(text, 11, 2, 0, 23), minute = field(text, 14, 2, 0, 59), second = field(text, 17, 2, 0, 59);
    if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
    return DateTime{*year, *month, *day, *hour, *minute, *second};
}

std::optional<HistoryEntry> parseLine(std::string_view line) {
    const auto number = ParseInteger(nextItem(line));
    const auto score = ParseInteger(nextItem(line));
    const auto played = hashed(nextItem(line));
    const auto won = hashed(nextItem(line));
    // A fifth item leaves `line` non-empty, so the line counts as unreadable.
    if (!number || !score || !played || !won || !line.empty()) return std::nullopt;
    const auto date = parseDateTime(*played);
    // "true" and "false" match in any case; any other word makes the line unreadable.
    const auto flag = EqualsIgnoringCase(*won, "TRUE") ? std::optional(true)
                      : EqualsIgnoringCase(*won, "FALSE") ? std::optional(false)
                                                          : std::nullopt;
    if (!date || !flag) return std::nullopt;
    return HistoryEntry{*number, *score, *date, *flag};
}

}  // namespace

std::string FormatHistoryLine(const HistoryEntry& e) {
    // With a four-digit year the longest possible line is 55 characters, well within the buffer.
    char line[96];
    const auto& d = e.Played;
    std::snprintf(line, sizeof line, "%d,%d,#%04d-%02d-%02d %02d:%02d:%02d#,#%s#\r\n", e.GameNumber, e.Score, d.Year,
                  d.Month, d.Day, d.Hour, d.Minute, d.Second, e.Won ? "TRUE" : "FALSE");
    return line;
}

History ParseHistory(std::string_view text) {
    History history;
    while (!text.empty()) {
        const auto end = text.find('\n');
        // Every carriage return at the end goes: an earlier repair of a cut line left two.
        const auto line = TrimRight(text.substr(0, end), "\r");
        // A last line without a line feed is parsed too.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // Blank lines are skipped and not counted as unreadable.
        if (line.empty()) continue;
        if (const auto entry = parseLine(line)) history.Entries.push_back(*entry);
        else ++history.UnreadableLines;
    }
    return history;
}

History ReadHistoryFile(const std::string& path) {
    std::string text;
    // Any read failure, a missing file included, gives an empty history with nothing counted as
    // unreadable; ReadStoredFile has already reported any failure other than a missing file.
    if (ReadStoredFile(path, kHistoryFileLimit, text)) return {};
    return ParseHistory(text);
}

bool AppendHistoryLine(const std::string& path, const HistoryEntry& entry) {
    if (path.empty()) return false;  // a name that cannot name a file, reported already
    const auto error = AppendToFile(path, FormatHistoryLine(entry));
    // Reported once per path per run, through TellOnce.
    if (error) ReportUnwritable(path, error);
    return !error;
}

}  // namespace persist

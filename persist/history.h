#pragma once
// History files: one line per recorded game, oldest first, for example
//   11982,52,#2012-09-15 14:03:22#,#TRUE#
// (game number, score, local date and time, won), each line ended by CR LF.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace persist {

struct DateTime {
    int Year = 0;
    int Month = 0;
    int Day = 0;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
    bool operator==(const DateTime&) const = default;
};

struct HistoryEntry {
    std::int32_t GameNumber = 0;
    std::int32_t Score = 0;
    DateTime Played;
    bool Won = false;
    bool operator==(const HistoryEntry&) const = default;
};

// The line of one entry, CR LF included.
std::string FormatHistoryLine(const HistoryEntry& entry);

// The entries of a history file's text. A line that cannot be read ends the reading; the
// entries before it are returned.
std::vector<HistoryEntry> ParseHistory(std::string_view text);

// A missing or unreadable file reads as empty.
std::vector<HistoryEntry> ReadHistoryFile(const std::string& path);

// Appends the entry's line, creating the file when missing. A file whose last line was cut
// short keeps that line; the new one starts on a line of its own.
bool AppendHistoryLine(const std::string& path, const HistoryEntry& entry);

}  // namespace persist

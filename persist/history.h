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

// The entries of a history file, and how many of its lines could not be read: a game stands
// behind each of those too, so they are never taken for fewer games.
struct History {
    std::vector<HistoryEntry> Entries;  // oldest first
    int UnreadableLines = 0;
    bool operator==(const History&) const = default;
};

// The line of one entry, CR LF included.
std::string FormatHistoryLine(const HistoryEntry& entry);

// The entries of a history file's text. A line that cannot be read is counted and skipped; the
// lines after it still count. Empty lines are no games.
History ParseHistory(std::string_view text);

// A missing file reads as empty; one that cannot be read (reported to the player) too.
History ReadHistoryFile(const std::string& path);

// Appends the entry's line, creating the file when missing. A file whose last line was cut
// short keeps that line, ended with CR LF; the new one starts on a line of its own. A failure is
// reported to the player once per run.
bool AppendHistoryLine(const std::string& path, const HistoryEntry& entry);

}  // namespace persist

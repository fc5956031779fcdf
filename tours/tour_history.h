#pragma once
// The history of a tour for the current player, one line per finished tour in the line format of
// the games' history (the number of the tour's last game, the total, when, and FALSE), its
// statistics, and what the tour-statistics window shows of them.

#include <cstdint>
#include <string>
#include <vector>

#include "persist/history.h"
#include "ui/logic/statistics_lists.h"

namespace tours {

// Oldest first; a line that cannot be read is left out.
std::vector<persist::HistoryEntry> ReadTourHistory(int index);
// Appends a finished tour of that last game number and total, played now.
void AppendTourHistory(int index, std::int32_t lastGameNumber, std::int32_t total);
// "&Clear": asks first; on Yes deletes the history. True when cleared.
bool ClearTourHistory(int index);

struct TourStatisticsValues {
    std::int64_t ToursPlayed = 0;
    std::int32_t PerfectScore = 0;
    std::int32_t HighestScore = 0;  // 0 without entries
    std::int64_t AverageScore = 0;  // halves to even; 0 without entries
    std::int32_t LowestScore = 0;  // never above the perfect score; 0 without entries
};

TourStatisticsValues TourStatistics(const std::vector<persist::HistoryEntry>& entries, std::int32_t perfectScore);
std::vector<std::string> TourSummaryLines(const TourStatisticsValues& values);

struct TourStatisticsContent {
    std::string Caption;  // "Nameless's statistics for Grand"
    std::vector<std::string> Summary;
    ui_logic::HistoryList History;  // every finished tour, newest first
};

TourStatisticsContent LoadTourStatistics(int index, const ui_logic::ShortDateFormat& shortDate);

}  // namespace tours

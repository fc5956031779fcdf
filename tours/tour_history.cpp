/*
 * Reads, appends to and clears a tour's score history file, and turns its entries into what the
 * tour-statistics window shows. Each file function finds the file through TourHistoryFileOf and
 * does nothing when that path is empty. LoadTourStatistics reads the entries, computes the summary
 * against the tour's perfect score, and builds the caption and history list for the current
 * player.
 */
#include "tours/tour_history.h"

#include <algorithm>
#include <filesystem>

#include "engine/deal.h"
#include "engine/ports/message_box.h"
#include "persist/players.h"
#include "persist/statistics.h"
#include "tours/tours.h"

namespace tours {

std::vector<persist::HistoryEntry> ReadTourHistory(int index) {
    const std::string path = TourHistoryFileOf(index);
    if (path.empty()) return {};
    return persist::ReadHistoryFile(path).Entries;
}

void AppendTourHistory(int index, std::int32_t lastGameNumber, std::int32_t total) {
    const std::string path = TourHistoryFileOf(index);
    if (path.empty()) return;
    // Each appended line holds the last game number, the tour total and the current time taken
    // from the statistics hooks.
    persist::AppendHistoryLine(path, {lastGameNumber, total, persist::statisticsHooks().Now(), false});
}

bool ClearTourHistory(int index) {
    const auto answer = ports::messageBox().show("Are you sure you want to clear this tour's statistics?",
                                                 "Clear Tour Statistics", ports::Buttons::YesNo, ports::Icon::None);
    // Any answer other than Yes leaves the file in place and returns false.
    if (answer != ports::Answer::Yes) return false;
    const std::string path = TourHistoryFileOf(index);
    std::error_code ignored;  // a history never written is cleared already
    // A failed removal is ignored, and the call still returns true.
    if (!path.empty()) std::filesystem::remove(path, ignored);
    return true;
}

TourStatisticsValues TourStatistics(const std::vector<persist::HistoryEntry>& entries, std::int32_t perfectScore) {
    TourStatisticsValues values{.PerfectScore = perfectScore};
    // With no entries, only PerfectScore is set and the other values keep their defaults.
    if (entries.empty()) return values;
    const auto [lowest, highest] = std::minmax_element(
        entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.Score < b.Score; });
    std::int64_t sum = 0;
    for (const persist::HistoryEntry& entry : entries) sum += entry.Score;
    values.ToursPlayed = static_cast<std::int64_t>(entries.size());
    values.HighestScore = highest->Score;
    // Scores 10 and 13 sum to 23, giving a mean of 11.5, which RoundEven turns into the whole
    // average.
    values.AverageScore = engine::RoundEven(static_cast<double>(sum) / static_cast<double>(entries.size()));
    // The lowest score shown never exceeds the perfect score: a lowest of 120 against a perfect
    // score of 100 shows 100.
    values.LowestScore = std::min(lowest->Score, perfectScore);
    return values;
}

std::vector<std::string> TourSummaryLines(const TourStatisticsValues& v) {
    return {
        "Tours Played: " + std::to_string(v.ToursPlayed),
        "Perfect Score: " + std::to_string(v.PerfectScore),
        "Highest Score: " + std::to_string(v.HighestScore),
        "Average Score: " + std::to_string(v.AverageScore),
        "Lowest Score: " + std::to_string(v.LowestScore),
    };
}

TourStatisticsContent LoadTourStatistics(int index, const ui_logic::ShortDateFormat& shortDate) {
    const persist::Player& player = persist::CurrentPlayer();
    const auto entries = ReadTourHistory(index);
    const auto& names = tourState().TourNames;
    // An index outside the tour names gives an empty tour name in the caption.
    const std::string name = index >= 0 && index < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(index)] : "";
    return {.Caption = ui_logic::StatisticsTitle(player.Name, name),
            .Summary = TourSummaryLines(TourStatistics(entries, PerfectTourScore(TourGameList(index)))),
            .History = ui_logic::HistoryList(entries, 0, false, player.ShowDates, shortDate, ui_logic::HistoryOf::Tours)};
}

}  // namespace tours

/*
 * Turns one game's stored summary and history into the text the statistics windows show.
 * HistoryList reads the entries newest first into HistoryRow values that carry both display
 * strings and numeric keys. sortBy reorders those rows in place, and its direction flips on every
 * call through descendingNext_.
 */
#include "ui/logic/statistics_lists.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>

namespace ui_logic {
namespace {

constexpr int kGameNumberColumn = 0;
constexpr int kScoreColumn = 1;
// Values of the player's showDates setting: 2 hides the date column, and 0 adds the time after the
// date.
constexpr int kHiddenShowDates = 2;
constexpr int kDateAndTimeShowDates = 0;

// Days since 1970-01-01, with the time as the fraction: 1970-01-02 at 18:00 gives 1.75.
double daysOf(const persist::DateTime& t) {
    using namespace std::chrono;
    const sys_days date = year_month_day{year{t.Year}, month{static_cast<unsigned>(t.Month)},
                                         day{static_cast<unsigned>(t.Day)}};
    const double seconds = t.Hour * 3600.0 + t.Minute * 60.0 + t.Second;
    return static_cast<double>(date.time_since_epoch().count()) + seconds / 86400.0;
}

// Any column other than 0 and 1, the hidden key included, sorts by PlayedDays.
double sortKey(const HistoryRow& row, int column) {
    switch (column) {
        case kGameNumberColumn: return row.GameNumber;
        case kScoreColumn: return static_cast<double>(row.Score);
        default: return row.PlayedDays;
    }
}

}  // namespace

std::string StatisticsTitle(const std::string& player, const std::string& game) {
    return player + "'s statistics for " + game;
}

std::string FormatPercentage(double percentage) {
    // Halves go up: 12.25 becomes 122.5 + 0.5, which is floored to 123 and shown as "12.3".
    const auto tenths = static_cast<std::int64_t>(std::floor(percentage * 10 + 0.5));
    const std::string sign = tenths < 0 ? "-" : "";
    // The sign is split off because / and % on -15 give -1 and -5, which would print "-1.-5".
    const std::int64_t magnitude = tenths < 0 ? -tenths : tenths;
    return sign + std::to_string(magnitude / 10) + "." + std::to_string(magnitude % 10);
}

std::vector<std::string> SummaryLines(const persist::GameSummary& s, bool vegas) {
    const auto n = [](auto value) { return std::to_string(value); };
    const std::string money = vegas ? "$" : "";
    return {
        "Games:  " + n(s.Games) + "   Wins: " + n(s.Wins) + "   Losses:  " + n(s.Losses) + "    (" +
            FormatPercentage(s.Percentage) + "%)",
        vegas ? "Winnings:  $" + n(s.VegasWinnings) + "   Ave:  $" + n(s.Average) : "Average Score:  " + n(s.Average),
        "Highest Non-Winning Score: " + money + n(s.HighestNonWinningScore),
        "Last 10  Games -  Wins:  " + n(s.Last10Wins) + "   Losses:  " + n(s.Last10Losses),
        "Last 100 Games -  Wins:  " + n(s.Last100Wins) + "   Losses:  " + n(s.Last100Losses),
    };
}

std::string TimeOfDay12(const persist::DateTime& time) {
    // Hours 0 and 12 show as 12: 0:05 gives "12:05 AM", and 13:30 gives "1:30 PM".
    const int hour = time.Hour % 12 == 0 ? 12 : time.Hour % 12;
    const std::string minutes = (time.Minute < 10 ? "0" : "") + std::to_string(time.Minute);
    return std::to_string(hour) + ":" + minutes + (time.Hour < 12 ? " AM" : " PM");
}

HistoryList::HistoryList(const std::vector<persist::HistoryEntry>& entries, int deckSize, bool vegas, int showDates,
                         const ShortDateFormat& shortDate, HistoryOf of)
    : datesShown_(showDates != kHiddenShowDates), of_(of) {
    // Only a game list is capped at the kMaxRows newest entries; a tour list keeps them all.
    const std::size_t count = of == HistoryOf::Games ? std::min(entries.size(), kMaxRows) : entries.size();
    rows_.reserve(count);
    for (auto entry = entries.rbegin(); entry != entries.rbegin() + static_cast<std::ptrdiff_t>(count); ++entry) {
        HistoryRow& row = rows_.emplace_back();
        row.GameNumber = entry->GameNumber;
        // In Vegas, the score is five per card home minus the deck size, computed in 64 bits: 20
        // of 52 gives 48, shown as "$48".
        row.Score = vegas ? 5 * static_cast<std::int64_t>(entry->Score) - deckSize : entry->Score;
        row.ScoreText = (vegas ? "$" : "") + std::to_string(row.Score);
        // Compares the stored count, not the Vegas amount; tour rows are never red.
        row.AllCardsHome = of == HistoryOf::Games && entry->Score == deckSize;
        row.Played = shortDate(entry->Played);
        if (showDates == kDateAndTimeShowDates) row.Played += " " + TimeOfDay12(entry->Played);
        row.PlayedDays = daysOf(entry->Played);
    }
}

void HistoryList::sortBy(int column) {
    // The flag is shared by all columns, so the direction alternates across clicks on different
    // columns. The stable sort keeps rows with equal keys in their previous order.
    const bool descending = descendingNext_;
    descendingNext_ = !descendingNext_;
    std::stable_sort(rows_.begin(), rows_.end(), [column, descending](const HistoryRow& a, const HistoryRow& b) {
        return descending ? sortKey(a, column) > sortKey(b, column) : sortKey(a, column) < sortKey(b, column);
    });
}

std::string HistoryList::Heading(int column, HistoryOf of) {
    const std::array<const char*, 3> headings = {of == HistoryOf::Games ? "Game #" : "Tour #", "Score", "Date Played"};
    // Columns past the three shown have no heading, and HeaderTooltip then gives no tooltip.
    return column >= 0 && column < static_cast<int>(headings.size()) ? headings[static_cast<std::size_t>(column)] : "";
}

std::string HistoryList::HeaderTooltip(int column, HistoryOf of) {
    const std::string heading = Heading(column, of);
    return heading.empty() ? heading : "Sort by " + heading;
}

std::string HistoryList::PlayTooltip(const HistoryRow& row) { return "Play Game #" + std::to_string(row.GameNumber); }

}  // namespace ui_logic

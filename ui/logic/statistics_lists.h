#pragma once
// What the statistics windows show of one game: the five summary lines and the history list,
// newest game first, with its sorting by a header click and its tooltips. The windows only lay
// them out.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "persist/history.h"
#include "persist/statistics.h"

namespace ui_logic {

// "Nameless's statistics for FreeCell".
std::string StatisticsTitle(const std::string& player, const std::string& game);

// A percentage with one decimal, halves rounded up: "75.0", "0.0", "100.0".
std::string FormatPercentage(double percentage);

// Games and wins, average score (or Vegas money), highest losing score, last 10 and last 100.
std::vector<std::string> SummaryLines(const persist::GameSummary& summary, bool vegas);

// The date as the desktop writes it in short form; the window toolkit knows the format.
using ShortDateFormat = std::function<std::string(const persist::DateTime&)>;

// "2:03 PM".
std::string TimeOfDay12(const persist::DateTime& time);

struct HistoryRow {
    std::int32_t GameNumber = 0;
    std::int64_t Score = 0;  // as shown: Vegas money with Vegas on
    std::string ScoreText;
    bool AllCardsHome = false;  // the score cell is red
    std::string Played;  // the date, then the time unless the player wants dates only
    double PlayedDays = 0;  // date and time as days, the time as the fraction; for sorting
};

// What a history list's rows are: the games of one game (at most kMaxRows, a score of every card
// home in red), or every finished tour of one tour.
enum class HistoryOf { Games, Tours };

class HistoryList {
public:
    static constexpr std::size_t kMaxRows = 1001;
    static constexpr int kColumnCount = 4;  // game number, score, played, and the hidden sort key

    // `entries` oldest first, as the history file holds them; showDates is the player's setting:
    // 0 date and time, 1 date only, 2 no date column.
    HistoryList(const std::vector<persist::HistoryEntry>& entries, int deckSize, bool vegas, int showDates,
                const ShortDateFormat& shortDate, HistoryOf of = HistoryOf::Games);

    const std::vector<HistoryRow>& rows() const { return rows_; }
    bool datesShown() const { return datesShown_; }
    HistoryOf of() const { return of_; }

    // A click on the header: sorts every row by that column, numerically; the date column sorts
    // by the date as days. Descending on the first click, then alternately ascending.
    void sortBy(int column);

    // The captions of the shown columns, and their tooltips.
    static std::string Heading(int column, HistoryOf of = HistoryOf::Games);
    static std::string HeaderTooltip(int column, HistoryOf of = HistoryOf::Games);
    static std::string PlayTooltip(const HistoryRow& row);

private:
    std::vector<HistoryRow> rows_;
    bool datesShown_ = true;
    HistoryOf of_;
    bool descendingNext_ = true;
};

}  // namespace ui_logic

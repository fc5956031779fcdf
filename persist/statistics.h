#pragma once
// Statistics and history: each player's statistics file (one GameRecord per catalogue number,
// also carrying the game's per-player settings) and a history file per player and game.
// One statistics file is open at a time: the one of the player last opened.
//
// Players are numbers of the player table (0 means the current player); games are catalogue
// numbers.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "persist/game_record.h"
#include "persist/history.h"

namespace persist {

struct StatisticsState {
    int File = -1;          // the open statistics file, -1 when none
    std::string Path;       // its path
    bool Writable = false;  // a file the player made read-only is still read
};

// A statistics file larger than this many records cannot be read.
inline constexpr std::size_t kStatisticsRecordLimit = 65536;

StatisticsState& statisticsState();

// What statistics need from subsystems that own the values; tests replace them.
struct StatisticsHooks {
    std::function<std::int32_t(int game)> Background;  // the game's background now
    std::function<void()> ResetBackgrounds;            // every game's background back to its default
    std::function<int(int game)> WizardDeckCount;      // decks of a wizard game's definition
    std::function<DateTime()> Now;                     // local date and time
};

StatisticsHooks& statisticsHooks();

// Opens the player's statistics file, creating it when missing, after closing any other. With
// checkLayout, moves the records of an earlier layout into place (UpgradeRecordLayout).
void OpenStatsFile(int player, bool checkLayout = false);
void CloseStatsFile();
// Makes the player's file the open one, unless it already is; false when it cannot be opened.
bool UseStatsFileOf(int player);
// A fresh record for every game of the catalogue. An existing file is kept: a player may share
// his name, and so his files, with another.
void CreateStatsFile(int player);
void UpgradeRecordLayout();
// A new wizard game: a fresh record at its number in every player's file.
void AddGameRecord(int game);

// Records of the open file. A record beyond the end of the file reads as zeros; without an open
// file reads give zeros and writes do nothing. A write that fails is reported once per run.
GameRecord ReadGameRecord(int game);
void WriteGameRecord(int game, const GameRecord& record);
// Reads the record, lets `change` change it and writes it back.
void UpdateGameRecord(int game, const std::function<void(GameRecord&)>& change);

// A game's options as the game window holds them.
struct GameOptions {
    bool AutoPlay = false;
    bool KingOnly = false;
    std::int32_t RuleVariant = 0;
    std::int32_t BackgroundValue = 0;
};

// The options a game starts with: AutoPlay and KingOnly as stored where the player chose them,
// else the game's defaults; the rule variant as stored when the settings were saved, else 0; the
// stored background (an invalid one resets every background to its default).
GameOptions ReadGameOptions(int game, bool defaultAutoPlay, bool defaultKingOnly);
// The game window closes: stores its options for the game.
void SaveGameSettings(int player, int game, const GameOptions& current);

// What the statistics need to know about the game being recorded.
struct PlayedGame {
    int Game = 0;                  // catalogue number
    std::int32_t GameNumber = 0;   // the deal
    std::int32_t Score = 0;        // the score now
    bool AnyMove = false;          // a move is in the undo history
    bool Restarted = false;        // the deal was restarted
};

// Cards of one deal of the game: 104 for the double-deck built-in games, 52 per deck otherwise.
int GameDeckSize(int game);

void RecordWin(const PlayedGame& game, int player = 0);
// An untouched deal (no move, never restarted) and a deal with every card home are not losses.
void RecordLoss(const PlayedGame& game, int player = 0);

History ReadHistory(int player, int game);
// Sets the counts of the open file's record of the game from the entries, oldest first. A history
// with lines that could not be read never lowers the number of games the record counts: the
// record is then left as it is.
void RebuildFromHistory(int game, const History& history);
// Rebuilds every game of the current player from its history.
void MatchStatsToHistory();
// Clears the counts of every game of the current player, with their history and saved games.
void ClearAllStatistics();
// Clears the counts and the history of one game of the current player; the saved game stays.
void ClearGameStatistics(int game);

// One game's statistics for the current player, as the statistics windows show them.
struct GameSummary {
    std::int64_t Games = 0;
    std::int32_t Wins = 0;
    std::int32_t Losses = 0;
    double Percentage = 0;  // wins of games, times 100
    std::int64_t Average = 0;  // score; with Vegas on, in Vegas money
    std::int32_t VegasWinnings = 0;
    std::int64_t HighestNonWinningScore = 0;  // with Vegas on, in Vegas money
    int Last10Wins = 0;
    int Last10Losses = 0;
    int Last100Wins = 0;
    int Last100Losses = 0;
};

// Rebuilds the record from the history first when their counts differ.
GameSummary SummaryValues(int game);

}  // namespace persist

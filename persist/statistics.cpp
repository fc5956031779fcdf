/*
 * Keeps per-player statistics: a file of fixed-size game records indexed by catalogue number, plus
 * one history file per player and game. statisticsState holds the one open file, so record reads
 * and writes go to whichever player was opened last. OpenStatsFile or UseStatsFileOf must come
 * first, and functions that go through several players reopen and then close the file. A result
 * goes to the history file before the record, and SummaryValues and MatchStatsToHistory rebuild
 * records from history. statisticsHooks supplies backgrounds, wizard deck counts and the clock.
 */
#include "persist/statistics.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <limits>

#include "engine/catalogue.h"
#include "persist/data_folder.h"
#include "persist/file_io.h"
#include "persist/players.h"

namespace persist {
namespace {

namespace fs = std::filesystem;

// These games use two decks, so their deck size, Vegas values and the score that is not a loss use
// 104.
constexpr std::array kDoubleDeckGames{7, 11, 16};  // Double FreeCell, Repair, Milligan Cell

// 0 means the current player. A number outside the player list gives 0, which callers treat as no
// player.
int resolvePlayer(int player) {
    const auto& s = playerState();
    const int number = player == 0 ? s.PlayerIndex : player;
    return s.isPlayer(number) ? number : 0;
}

bool isGame(int game) { return game >= 1 && game <= engine::catalogue().GameCount(); }
const std::string& gameName(int game) { return engine::catalogue().GameNames[static_cast<std::size_t>(game)]; }
const std::string& playerName(int player) { return playerState().player(player).Name; }

// Record n starts at (n - 1) * kGameRecordSize. The product is computed in off_t, so large numbers
// do not overflow int.
off_t offsetOf(int game) { return static_cast<off_t>(game - 1) * static_cast<off_t>(kGameRecordSize); }

// Missing bytes, beyond the end of the file, read as zeros.
RecordBytes readRecordBytes(int game) {
    RecordBytes bytes{};
    const int file = statisticsState().File;
    if (file < 0 || game < 1) return bytes;
    std::size_t got = 0;
    // pread may return fewer bytes than asked, so the loop continues. A return of 0 or below ends
    // it with the remaining bytes left zero.
    while (got < bytes.size()) {
        const ssize_t n = ::pread(file, bytes.data() + got, bytes.size() - got, offsetOf(game) + static_cast<off_t>(got));
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    return bytes;
}

std::error_code writeRecordBytes(int game, const RecordBytes& bytes) {
    const auto& s = statisticsState();
    // A file opened read-only fails every write with permission_denied, which writeRecord then
    // reports.
    if (!s.Writable) return std::make_error_code(std::errc::permission_denied);
    std::size_t put = 0;
    while (put < bytes.size()) {
        const ssize_t n = ::pwrite(s.File, bytes.data() + put, bytes.size() - put, offsetOf(game) + static_cast<off_t>(put));
        // An interrupted write is retried. A write of 0 bytes counts as an I/O error, so the loop
        // cannot spin.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return {errno, std::generic_category()};
        if (n == 0) return std::make_error_code(std::errc::io_error);
        put += static_cast<std::size_t>(n);
    }
    return {};
}

void writeRecord(int game, const RecordBytes& bytes) {
    const auto& s = statisticsState();
    // With no file open, or a game below 1, the record is dropped without a report.
    if (s.File < 0 || game < 1) return;
    if (const auto error = writeRecordBytes(game, bytes)) ReportUnwritable(s.Path, error);
}

// Clamps to the int32 range: 2,000,000,000 + 500,000,000 stays at 2,147,483,647 instead of
// wrapping.
std::int32_t saturated(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// Five times the score less the deck size: a score of 20 in a 52-card game gives 100 - 52 = 48.
std::int64_t vegasValue(std::int64_t score, int deckSize) { return 5 * score - deckSize; }

// Only losses can raise HighestNonWinningScore. Totals saturate at the int32 limits, and
// PrependResult puts the newest result first in LastResults.
void addResult(GameRecord& r, bool won, std::int32_t score, int deckSize) {
    if (won) {
        ++r.Wins;
    } else {
        ++r.Losses;
        r.HighestNonWinningScore = std::max(r.HighestNonWinningScore, score);
    }
    r.TotalScore = saturated(std::int64_t{r.TotalScore} + score);
    r.VegasWinnings = saturated(r.VegasWinnings + vegasValue(score, deckSize));
    r.LastResults = PrependResult(won ? 'W' : 'L', r.LastResults);
}

void clearCounts(GameRecord& r) {
    r.Wins = r.Losses = r.VegasWinnings = r.TotalScore = r.HighestNonWinningScore = 0;
    r.LastResults.clear();
}

// When the stored value is not a valid background, the hooks reset backgrounds and the hooks'
// background for the game is used in its place.
std::int32_t validBackground(int game, std::int32_t value) {
    if (IsValidBackground(value)) return value;
    statisticsHooks().ResetBackgrounds();
    return statisticsHooks().Background(game);
}

void record(const PlayedGame& game, int player, bool won) {
    const int p = resolvePlayer(player);
    // Nothing is recorded for no player, an unknown game, or a player whose Stats setting is off.
    if (!p || !isGame(game.Game) || !playerState().player(p).Stats) return;
    // The history first: a rebuild trusts it, so an end between the two must leave it complete.
    AppendHistoryLine(HistoryFile(playerName(p), gameName(game.Game)),
                      {game.GameNumber, game.Score, statisticsHooks().Now(), won});
    // The history line is written in any case; the record is changed only when this player's
    // statistics file can be opened.
    if (UseStatsFileOf(p))
        UpdateGameRecord(game.Game, [&](GameRecord& r) { addResult(r, won, game.Score, GameDeckSize(game.Game)); });
}

void removeFile(const std::string& path) {
    std::error_code error;  // a file that is not there is already gone
    fs::remove(path, error);
}

GameSummary summarise(const GameRecord& r, bool vegas, int deckSize) {
    GameSummary s;
    s.Wins = r.Wins;
    s.Losses = r.Losses;
    s.Games = std::int64_t{r.Wins} + r.Losses;
    if (s.Games >= 1) {
        // Rounds half up: a total of 25 over 2 games gives floor(12.5 + 0.5) = 13.
        s.Average = static_cast<std::int64_t>(std::floor(static_cast<double>(r.TotalScore) / static_cast<double>(s.Games) + 0.5));
        s.Percentage = static_cast<double>(r.Wins) / static_cast<double>(s.Games) * 100;
    }
    s.VegasWinnings = r.VegasWinnings;
    s.HighestNonWinningScore = r.HighestNonWinningScore;
    // LastResults holds the newest first, so its first ten letters give the last-ten counts and
    // the whole string gives the last-hundred counts.
    const std::string_view results = r.LastResults;
    const auto last10 = results.substr(0, 10);
    s.Last10Wins = static_cast<int>(std::count(last10.begin(), last10.end(), 'W'));
    s.Last10Losses = static_cast<int>(std::count(last10.begin(), last10.end(), 'L'));
    s.Last100Wins = static_cast<int>(std::count(results.begin(), results.end(), 'W'));
    s.Last100Losses = static_cast<int>(std::count(results.begin(), results.end(), 'L'));
    // In Vegas mode only the highest non-winning score and the average become money; wins, losses
    // and the percentage stay as they are.
    if (vegas) {
        s.HighestNonWinningScore = vegasValue(s.HighestNonWinningScore, deckSize);
        s.Average = vegasValue(s.Average, deckSize);
    }
    return s;
}

DateTime localNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm counts years from 1900 and months from 0, hence the + 1900 and + 1.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

}  // namespace

StatisticsState& statisticsState() {
    static StatisticsState state;
    return state;
}

StatisticsHooks& statisticsHooks() {
    // The defaults give the green background for any game, do nothing, count one deck for any
    // game, and read the local clock.
    static StatisticsHooks hooks{
        [](int) { return kGreenBackground; },
        [] {},
        [](int) { return 1; },
        localNow,
    };
    return hooks;
}

void OpenStatsFile(int player, bool checkLayout) {
    // Closing first means that any failure below leaves no file open. A missing file is created
    // with fresh records before it is opened.
    CloseStatsFile();
    const int p = resolvePlayer(player);
    if (!p) return;
    const auto path = StatisticsFile(playerName(p));
    if (path.empty()) return;
    std::error_code error;
    if (!fs::exists(path, error)) CreateStatsFile(p);
    RecordFile file;
    if (OpenRecordFile(path, kStatisticsRecordLimit * kGameRecordSize, file)) return;
    statisticsState() = {file.Descriptor, path, file.Writable};
    // With checkLayout, the wizard records are moved into place right after opening.
    if (checkLayout) UpgradeRecordLayout();
}

bool UseStatsFileOf(int player) {
    const int p = resolvePlayer(player);
    if (!p) return false;
    const auto& s = statisticsState();
    // Reopens only when no file is open or another player's file is; the same player's file stays
    // open.
    if (s.File < 0 || s.Path != StatisticsFile(playerName(p))) OpenStatsFile(p);
    return s.File >= 0;
}

void CloseStatsFile() {
    auto& s = statisticsState();
    if (s.File >= 0) ::close(s.File);
    s = {};
}

// An existing file is never overwritten. A new file gets one fresh record per catalogue game, in
// catalogue order, written in one step.
void CreateStatsFile(int player) {
    const int p = resolvePlayer(player);
    if (!p) return;
    const auto path = StatisticsFile(playerName(p));
    std::error_code error;
    if (path.empty() || fs::exists(path, error)) return;
    std::string contents;
    for (int game = 1; game <= engine::catalogue().GameCount(); ++game) {
        const auto bytes = EncodeGameRecord(FreshGameRecord(game, statisticsHooks().Background(game)));
        contents.append(bytes.begin(), bytes.end());
    }
    if (const auto written = ReplaceFile(path, contents)) ReportUnwritable(path, written);
}

void UpgradeRecordLayout() {
    // An earlier layout kept wizard game k at record 400 + k.
    constexpr int kEarlierWizardRecords = 400;
    const int last = engine::catalogue().GameCount();
    // Copies only when wizard games exist and the last game's record reads catalogue number 0.
    // Example: with 3 games past BuiltInGameCount, records 401 to 403 are copied to
    // BuiltInGameCount + 1 to + 3.
    if (last <= engine::BuiltInGameCount || ReadGameRecord(last).CatalogueNumber != 0) return;
    for (int k = 1; k <= last - engine::BuiltInGameCount; ++k)
        writeRecord(engine::BuiltInGameCount + k, readRecordBytes(kEarlierWizardRecords + k));
}

void AddGameRecord(int game) {
    if (game < 1) return;
    // A game outside the catalogue still gets a record, with the green background.
    const std::int32_t background = isGame(game) ? statisticsHooks().Background(game) : kGreenBackground;
    // Each player's file is opened in turn, so the file that was open before is closed afterwards.
    for (int player = 1; player <= playerState().PlayerCount(); ++player) {
        OpenStatsFile(player);
        WriteGameRecord(game, FreshGameRecord(game, background));
    }
    CloseStatsFile();
}

GameRecord ReadGameRecord(int game) { return DecodeGameRecord(readRecordBytes(game)); }

void WriteGameRecord(int game, const GameRecord& record) { writeRecord(game, EncodeGameRecord(record)); }

// With no open file, the read gives a record decoded from zeros and the write does nothing.
void UpdateGameRecord(int game, const std::function<void(GameRecord&)>& change) {
    GameRecord record = ReadGameRecord(game);
    change(record);
    WriteGameRecord(game, record);
}

// SettingsSaved makes every stored choice hold. Without it, AutoPlay and KingOnly hold only when
// their own Set flags are on, and the rule variant is 0.
GameOptions ReadGameOptions(int game, bool defaultAutoPlay, bool defaultKingOnly) {
    const GameRecord r = ReadGameRecord(game);
    return {
        .AutoPlay = r.SettingsSaved || r.AutoPlaySet ? r.AutoPlay : defaultAutoPlay,
        .KingOnly = r.SettingsSaved || r.KingOnlySet ? r.KingOnly : defaultKingOnly,
        .RuleVariant = r.SettingsSaved ? r.RuleVariant : 0,
        .BackgroundValue = validBackground(game, r.BackgroundValue),
    };
}

// The background is checked before it is stored, so an invalid choice is replaced by the hooks'
// background for the game.
void SaveGameSettings(int player, int game, const GameOptions& current) {
    const int p = resolvePlayer(player);
    if (!p || !isGame(game) || !UseStatsFileOf(p)) return;
    UpdateGameRecord(game, [&](GameRecord& r) {
        r.SettingsSaved = true;
        r.AutoPlay = current.AutoPlay;
        r.KingOnly = current.KingOnly;
        r.RuleVariant = current.RuleVariant;
        r.BackgroundValue = validBackground(game, current.BackgroundValue);
    });
}

// Example: a built-in single-deck game gives 52; a wizard game whose deck count is 2 gives 104.
int GameDeckSize(int game) {
    if (std::find(kDoubleDeckGames.begin(), kDoubleDeckGames.end(), game) != kDoubleDeckGames.end()) return 104;
    if (engine::catalogue().isBuiltIn(game)) return 52;
    return 52 * statisticsHooks().WizardDeckCount(game);
}

void RecordWin(const PlayedGame& game, int player) { record(game, player, true); }

void RecordLoss(const PlayedGame& game, int player) {
    // A game with no move and no restart is not counted, and neither is a game whose score equals
    // its deck size.
    if (!game.AnyMove && !game.Restarted) return;
    if (game.Score == GameDeckSize(game.Game)) return;
    record(game, player, false);
}

History ReadHistory(int player, int game) {
    const int p = resolvePlayer(player);
    if (!p || !isGame(game)) return {};
    return ReadHistoryFile(HistoryFile(playerName(p), gameName(game)));
}

void RebuildFromHistory(int game, const History& history) {
    const int deckSize = GameDeckSize(game);
    GameRecord r = ReadGameRecord(game);
    const auto games = static_cast<std::int64_t>(history.Entries.size());
    // When some history lines were unreadable and the readable ones are fewer than the record's
    // games, the record is kept, so damaged history cannot lower the counts. Otherwise the counts
    // are replayed from every entry, while settings and the saved-game flag stay.
    if (history.UnreadableLines > 0 && games < std::int64_t{r.Wins} + r.Losses) return;
    clearCounts(r);
    for (const auto& entry : history.Entries) addResult(r, entry.Won, entry.Score, deckSize);
    WriteGameRecord(game, r);
}

void MatchStatsToHistory() {
    const int p = resolvePlayer(0);
    if (!p) return;
    // Rebuilds every game of the current player, then closes the file.
    OpenStatsFile(p);
    for (int game = 1; game <= engine::catalogue().GameCount(); ++game) RebuildFromHistory(game, ReadHistory(p, game));
    CloseStatsFile();
}

void ClearAllStatistics() {
    const int p = resolvePlayer(0);
    if (!p) return;
    OpenStatsFile(p);
    for (int game = 1; game <= engine::catalogue().GameCount(); ++game) {
        GameRecord r = ReadGameRecord(game);
        const auto before = EncodeGameRecord(r);
        clearCounts(r);
        r.HasSavedGame = false;
        // A record is written only when clearing changed it, which saves writes for games never
        // played. History files and automatic saved games are removed for every game.
        if (EncodeGameRecord(r) != before) WriteGameRecord(game, r);
        removeFile(HistoryFile(playerName(p), gameName(game)));
        removeFile(SavedGameFile(gameName(game), playerName(p)));
    }
    CloseStatsFile();
}

void ClearGameStatistics(int game) {
    const int p = resolvePlayer(0);
    if (!p || !isGame(game)) return;
    OpenStatsFile(p);
    UpdateGameRecord(game, clearCounts);
    CloseStatsFile();
    // The history is removed after the file is closed; the automatic saved game and its flag are
    // kept.
    removeFile(HistoryFile(playerName(p), gameName(game)));
}

GameSummary SummaryValues(int game) {
    const int p = resolvePlayer(0);
    if (!p || !isGame(game) || !UseStatsFileOf(p)) return {};
    const bool vegas = playerState().player(p).Vegas;
    const int deckSize = GameDeckSize(game);
    auto summary = summarise(ReadGameRecord(game), vegas, deckSize);
    const auto history = ReadHistory(p, game);
    // When the number of history entries differs from the record's games, the record is rebuilt
    // and summarised again. The rebuild may keep the record as it is when history lines were
    // unreadable.
    if (static_cast<std::int64_t>(history.Entries.size()) != summary.Games) {
        RebuildFromHistory(game, history);
        summary = summarise(ReadGameRecord(game), vegas, deckSize);
    }
    return summary;
}

}  // namespace persist

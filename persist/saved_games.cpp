/*
 * Turns saved games into the text layout of saved_games.h and back, and manages each player's
 * automatic saved game, whose presence is a flag in the game's record of the statistics file. The
 * flag calls go through UseStatsFileOf, which switches the open statistics file to the given
 * player. HasSavedGame, KeepSavedGame and DeleteSavedGame may therefore leave another player's
 * file open than before.
 */
#include "persist/saved_games.h"

#include <filesystem>
#include <initializer_list>

#include "engine/catalogue.h"
#include "persist/data_folder.h"
#include "persist/file_io.h"
#include "persist/players.h"
#include "persist/statistics.h"
#include "persist/text.h"

namespace persist {
namespace {

// An undo record and the last line both hold six numbers; the last three of the last line are
// written as zeros and never read.
constexpr std::size_t kRecordFields = 6;

// The whole numbers of one line, or nothing when it holds anything else.
std::optional<std::vector<std::int32_t>> numbers(std::string_view line) {
    // Each field between commas must parse with ParseInteger; one field that does not rejects the
    // whole line.
    std::vector<std::int32_t> values;
    while (true) {
        const auto comma = line.find(',');
        const auto value = ParseInteger(line.substr(0, comma));
        if (!value) return std::nullopt;
        values.push_back(*value);
        if (comma == std::string_view::npos) return values;
        line.remove_prefix(comma + 1);
    }
}

// The text's lines, each without its CR LF; a last line end may be missing.
std::vector<std::string_view> lines(std::string_view text) {
    std::vector<std::string_view> result;
    while (!text.empty()) {
        const auto end = text.find('\n');
        // Only CRs at the end are trimmed, so LF-only files read too. A text ending in a line end
        // gives no empty last line.
        result.push_back(TrimRight(text.substr(0, end), "\r"));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return result;
}

std::string line(std::initializer_list<std::int32_t> values) {
    std::string text;
    // Example: {3, 17} gives "3,17\r\n".
    for (const std::int32_t value : values) text += (text.empty() ? "" : ",") + std::to_string(value);
    return text + "\r\n";
}

}  // namespace

std::string FormatSavedGame(const SavedGame& game) {
    std::string text = line({game.Game, game.GameNumber});
    text += line({static_cast<std::int32_t>(game.UndoList.size())});
    for (const auto& r : game.UndoList) text += line({r.Kind, r.Card, r.FromPile, r.ToPile, r.Flip, r.Animate});
    // Restarted is stored as -1 rather than 1; reading takes any nonzero number as true.
    text += line({game.RedealsUsed, game.SnapshotMark, game.Restarted ? -1 : 0, 0, 0, 0});
    return text;
}

std::optional<SavedGame> ParseSavedGame(std::string_view text) {
    const auto all = lines(text);
    // The deal line, the count line and the last line are required; a game with no records has
    // exactly three lines.
    if (all.size() < 3) return std::nullopt;
    const auto deal = numbers(all[0]);
    const auto count = numbers(all[1]);
    if (!deal || deal->size() != 2 || !count || count->size() != 1) return std::nullopt;
    // The count must equal the lines between it and the last line: five lines need a count of 2. A
    // negative count is rejected before the cast, so it cannot turn into a huge size.
    if ((*count)[0] < 0 || static_cast<std::size_t>((*count)[0]) != all.size() - 3) return std::nullopt;

    SavedGame game;
    game.Game = (*deal)[0];
    game.GameNumber = (*deal)[1];
    game.UndoList.reserve(all.size() - 3);
    for (std::size_t i = 2; i + 1 < all.size(); ++i) {
        const auto r = numbers(all[i]);
        if (!r || r->size() != kRecordFields) return std::nullopt;
        game.UndoList.push_back({(*r)[0], (*r)[1], (*r)[2], (*r)[3], (*r)[4], (*r)[5]});
    }
    const auto last = numbers(all.back());
    if (!last || last->size() != kRecordFields) return std::nullopt;
    game.RedealsUsed = (*last)[0];
    game.SnapshotMark = (*last)[1];
    game.Restarted = (*last)[2] != 0;
    return game;
}

std::optional<SavedGame> ReadSavedGameFile(const std::string& path) {
    std::string text;
    if (ReadStoredFile(path, kSavedGameFileLimit, text)) return std::nullopt;
    return ParseSavedGame(text);
}

std::error_code WriteSavedGameFile(const std::string& path, const SavedGame& game) {
    return ReplaceFile(path, FormatSavedGame(game));
}

// Player 0 means the current player; an unknown player or a game outside 1 to GameCount gives an
// empty path.
std::string AutomaticSavedGameFile(int game, int player) {
    const PlayerState& s = playerState();
    const int p = player == 0 ? s.PlayerIndex : player;
    const engine::Catalogue& c = engine::catalogue();
    if (!s.isPlayer(p) || game < 1 || game > c.GameCount()) return {};
    return SavedGameFile(c.GameNames[static_cast<std::size_t>(game)], s.Players[static_cast<std::size_t>(p - 1)].Name);
}

// The flag in the game's record decides, not whether the file exists. No usable statistics file
// means no saved game.
bool HasSavedGame(int game, int player) { return UseStatsFileOf(player) && ReadGameRecord(game).HasSavedGame; }

bool KeepSavedGame(int game, const SavedGame& saved, int player) {
    const auto path = AutomaticSavedGameFile(game, player);
    if (path.empty() || !UseStatsFileOf(player)) return false;
    // The flag is set first and the file written second. If the program ends between the two, the
    // flag has no file, and ReadKeptGame then gives nothing because the file cannot be read.
    UpdateGameRecord(game, [](GameRecord& r) { r.HasSavedGame = true; });
    if (const auto error = WriteSavedGameFile(path, saved)) {
        ReportUnwritable(path, error);
        UpdateGameRecord(game, [](GameRecord& r) { r.HasSavedGame = false; });
        return false;
    }
    return true;
}

std::optional<SavedGame> ReadKeptGame(int game, int player) {
    if (!HasSavedGame(game, player)) return std::nullopt;
    return ReadSavedGameFile(AutomaticSavedGameFile(game, player));
}

void DeleteSavedGame(int game, int player) {
    if (!HasSavedGame(game, player)) return;
    // The flag is cleared before the file is removed, and an error from the removal is ignored.
    UpdateGameRecord(game, [](GameRecord& r) { r.HasSavedGame = false; });
    std::error_code ignored;  // a file that is not there is already gone
    std::filesystem::remove(AutomaticSavedGameFile(game, player), ignored);
}

void DeleteAllSavedGames(int player) {
    // Each call checks the flag first, so a game without a saved game costs only one record read.
    for (int game = 1; game <= engine::catalogue().GameCount(); ++game) DeleteSavedGame(game, player);
}

}  // namespace persist

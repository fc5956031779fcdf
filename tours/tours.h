#pragma once
// Tours: named lists of games of the catalogue that a player plays one after another for a total
// score, game k dealt with the tour number + k. Every player has two built-in tours and any
// number of his own, kept in the per-user store's section "Tours\" + his name:
//   "NumTours"      the highest tour index (1 with no tour of his own)
//   "Tour" + i      the catalogue numbers of tour i in playing order, each followed by a blank
//   "TourName" + i  its name
//   "Save" + i      "True" while tour i has a saved state (for the built-in tours too)
// The store is outside input: a number that is no game of the catalogue is no game of the tour,
// and a name that cannot be part of a file name is listed but names no file.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tours {

// "Grand" and "Small Table", at indexes 0 and 1; they can be neither edited nor deleted.
inline constexpr int kBuiltInTours = 2;
// A store that claims more tours than this is read as holding this many.
inline constexpr int kMaxTours = 10'000;

struct TourState {
    std::string Player;  // whose tours these are
    // His tours, indexes 0 to TourCount().
    std::vector<std::string> TourNames;
    std::vector<std::string> TourGames;  // each as its list text
    int TourCount() const { return static_cast<int>(TourNames.size()) - 1; }

    // The tour chosen in the explorer, or being played.
    int TourIndex = 0;
    std::vector<int> Games;  // catalogue numbers, in playing order
    std::vector<std::int32_t> TourScores;  // one per game
    int TourPosition = 1;  // of the current game in Games, from 1
    std::int32_t TourNumber = 0;  // 0 to 2147483647
};

TourState& tourState();

// The current player's tours, rebuilt from the store.
void LoadTours(std::string_view player);
// The first tour of exactly that name; 0 when there is none.
int FindTour(std::string_view name);
// The games of tour `index`: the catalogue numbers of its list up to the first empty item,
// skipping what is no game of the catalogue.
std::vector<int> TourGameList(int index);
// The games of tour `index` become the games being played, every score 0.
void ParseTourGames(int index);
// The score of a tour whose every game is won: the cards of one deal of each game.
std::int32_t PerfectTourScore(const std::vector<int>& games);
// The game number of game k (from 1) of the tour being played: the tour number + k, continuing
// from 1 beyond 2147483647.
std::int32_t TourGameNumber(int k);

// "&Create New Tour": asks for a name until the answer names no tour yet and can name files;
// appends a tour of that name without games. Its index; nothing when the answer is empty.
std::optional<int> CreateTour();
// The edit window's "&Ok": tour `index` (one of the player's own) gets the games of those names
// in this order. A changed list drops the tour's saved state.
void StoreTourGames(int index, const std::vector<std::string>& games);
// Deletes one of the player's own tours once he agrees; later tours move down one index with
// their saved states. Its files stay, for a tour of the same name to find. True when deleted.
bool DeleteTour(int index);

// Names as the tour windows list them: sorted, letter case aside.
std::vector<std::string> SortedByName(std::vector<std::string> names);

// A designed game left the catalogue and later ones moved down one number: every player's tours
// drop it and follow the others; a tour whose list changes loses its saved state.
void DesignedGameRemoved(int game);

// The files of tour `index` for the current player; empty when a name cannot be part of one.
std::string TourSaveFileOf(int index);
std::string TourGameFileOf(int index);
std::string TourHistoryFileOf(int index);
// Whether tour `index` has a saved state by the store.
bool HasSavedTour(int index);
// Sets the store's flag of it; false when the store cannot be written.
bool SetSavedTourFlag(int index, bool saved);
// Drops the saved state of tour `index`: its flag, and its save file (the game file stays, for
// the next save to replace).
void ClearSavedTour(int index);

}  // namespace tours

#pragma once
// The games the player designed, kept in "Wizard.ini" of the data folder: section "Wizard" holds
// "NumUserGames" and "UserGame1", "UserGame2", ... in catalogue order; a section named after
// each game holds its fifteen rules. At start-up they join the catalogue after the built-in
// games, as numbers 17 on.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "wizard/wizard_rules.h"

namespace wizard {

// What keeps something per catalogue number follows the designed games through these; and the
// screen-resolution window a designed game too wide for the screen offers.
struct WizardHooks {
    std::function<void(int game)> GameAdded;    // a new game was saved under this number
    std::function<void(int game)> GameRemoved;  // the game of this number is gone; later ones moved down one
    std::function<void()> ChangeScreenResolution;  // the screen-resolution window, modal
};

WizardHooks& wizardHooks();

// The designed games of one catalogue are at most this many.
inline constexpr int kMaxWizardGames = 10'000;

std::string WizardIniPath();

// Start-up: moves the games of an earlier storage into "Wizard.ini" once, then appends every game
// of the file to the catalogue. A name that cannot be a file name is not loaded (it stays in the
// file) and is told once.
void LoadWizardGames();
// The designed games of the catalogue, numbers 17 on, in order.
std::vector<std::string> WizardGameNames();
// "NumUserGames"; 0 when missing or not a number.
int CountWizardGames();
// The game's rules into the current record: a missing or unreadable key leaves its field as it
// was; every field is then brought into its range.
void ReadWizardRules(std::string_view name);
// A game's rules read as ReadWizardRules reads them, starting from the defaults; the current
// record stays as it is.
WizardRules RulesOf(std::string_view name);
// The current record into the section of the catalogue game's name.
void WriteWizardRules(int game);
// Stores the current record under the name, which becomes the current game: an existing game
// (the last of exactly that name) keeps its number and loses the player's saved game of it; a
// new one is appended, with a fresh statistics record for every player.
void SaveWizardGame(const std::string& name);
// Removes the first game of exactly that name from the file and the catalogue. Later games move
// down one number, and their statistics records with them.
void DeleteWizardGame(std::string_view name);
// Moves the games of the earlier storage (registry section "Wizard" and "Wizard.dat"); false when
// there were none.
bool MoveWizardGamesFromRegistry();

// The message refusing a name for a designed game, or empty for one that can be used.
std::string_view CheckWizardGameName(std::string_view name);

}  // namespace wizard

#pragma once
// The numbered list of games: the built-in games 1 to 16 in a fixed order, then the games the
// player designed, from 17 on. A game's catalogue number is its identity everywhere.

#include <string>
#include <vector>

namespace engine {

constexpr int BuiltInGameCount = 16;

struct Catalogue {
    std::vector<std::string> GameNames{""};  // GameNames[1..GameCount()]; index 0 unused
    int GameCount() const { return static_cast<int>(GameNames.size()) - 1; }
    bool isBuiltIn(int index) const { return index >= 1 && index <= BuiltInGameCount; }
};

Catalogue& catalogue();

// Starts the catalogue afresh with the built-in games only.
void CreateCatalogue();

}  // namespace engine

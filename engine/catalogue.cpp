/*
 * Holds the one shared catalogue and resets it to the built-in game names.
 */
#include "engine/catalogue.h"

#include <array>

namespace engine {

Catalogue& catalogue() {
    static Catalogue instance;
    return instance;
}

void CreateCatalogue() {
    static constexpr std::array<const char*, BuiltInGameCount> builtIn = {
        "FreeCell", "Sea Towers", "Stalactites", "Penguin",      "Eight Off", "Towers",
        "Double FreeCell", "Baker's Game", "Two Cells", "Spidercells", "Repair", "Four Colours",
        "Antares", "Bastion", "ForeCell", "Milligan Cell"};
    Catalogue& c = catalogue();
    // Index 0 stays an empty placeholder so each name sits at its catalogue number; every other
    // entry, designed games included, is dropped.
    c.GameNames.assign(1, "");
    c.GameNames.insert(c.GameNames.end(), builtIn.begin(), builtIn.end());
}

}  // namespace engine

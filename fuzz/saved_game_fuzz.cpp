// Saved games from anywhere: any bytes read as a saved game of a built-in game (the first byte
// chooses which) are either refused before a card moves or replayed on their deal, and whatever
// happens, every card of the deck lies on the piles once and the card library agrees with them.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "control/game_control.h"
#include "control/saved_games.h"
#include "engine/card_library.h"
#include "engine/catalogue.h"
#include "engine/ports/game_window.h"
#include "engine/program_folder.h"
#include "persist/saved_games.h"
#include "platform/hooks.h"
#include "tools/random_play/random_play.h"

namespace {

// The card library on a headless game window of its own, once.
bool started() {
    static const bool ready = [] {
        static ports::HeadlessGameWindow window(800, 600);
        std::error_code ignored;
        std::filesystem::current_path(program_folder::executableFolder(), ignored);  // for dexlin.dat
        ports::installGameWindow(&window);
        if (cardlib::InitializeDeck(window.handle()) == 0) return false;
        platform::setHeadlessSleepWaits(false);
        cardlib::SetAnimation(1, 0);
        engine::CreateCatalogue();
        control::controlState().GameWindowOpen = true;  // the replay stops when it closes
        return true;
    }();
    return ready;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (!started()) std::abort();
    if (size == 0) return 0;
    auto saved = persist::ParseSavedGame(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
    if (!saved) return 0;
    saved->Game = data[0] % engine::BuiltInGameCount + 1;
    random_play::Deal(saved->Game, saved->GameNumber, false);
    if (control::FitsOpenGame(*saved)) control::ReplaySavedGame(*saved);
    if (const std::string broken = random_play::BrokenRule(); !broken.empty()) {
        std::fprintf(stderr, "broken rule: %s\n", broken.c_str());
        std::abort();
    }
    return 0;
}

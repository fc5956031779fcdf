#pragma once
// The card library initialised on a headless game window of its own, once per process, for tests
// and benchmarks: the default card set loaded from the program folder, animations without waits.

#include <filesystem>

#include "engine/card_library.h"
#include "engine/pile_table.h"
#include "engine/ports/game_window.h"
#include "engine/program_folder.h"
#include "platform/hooks.h"

namespace support {

// The shared window, or null when the card library could not load its default set.
inline ports::HeadlessGameWindow* headlessGameWindow() {
    static ports::HeadlessGameWindow* const shared = []() -> ports::HeadlessGameWindow* {
        auto* window = new ports::HeadlessGameWindow(800, 600);  // lives for the whole run
        // The library loads its default set by bare name from the program folder.
        std::error_code ignored;
        std::filesystem::current_path(program_folder::executableFolder(), ignored);
        if (cardlib::InitializeDeck(window->handle()) == 0) return nullptr;
        platform::setHeadlessSleepWaits(false);
        cardlib::SetAnimation(1, 0);
        return window;
    }();
    return shared;
}

// Installs the shared window as the game window and gives the pile table the card size; false
// when the card library could not start.
inline bool installHeadlessGameWindow() {
    ports::HeadlessGameWindow* window = headlessGameWindow();
    if (window == nullptr) return false;
    ports::installGameWindow(window);
    engine::table().CardWidth = cardlib::GetCardWidth();
    engine::table().CardHeight = cardlib::GetCardHeight();
    return true;
}

}  // namespace support

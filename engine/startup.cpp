/*
 * Keeps the once-per-run startup flag and brings up the card library, ending the program with a
 * message when InitializeDeck returns 0.
 */
#include "engine/startup.h"

#include <cstdlib>

#include "engine/card_library.h"
#include "engine/messages.h"
#include "engine/ports/message_box.h"

namespace engine {

StartupState& startupState() {
    static StartupState state;
    return state;
}

void InitialiseLibrary(platform::WindowHandle gameWindow) {
    if (cardlib::InitializeDeck(gameWindow) == 0) {
        ports::messageBox().show(messages::kLibraryFailed, messages::kProgramTitle, ports::Buttons::Ok);
        std::exit(EXIT_FAILURE);
    }
    // Reached only on success, since a failure exits above.
    startupState().LibraryPending = false;
}

}  // namespace engine

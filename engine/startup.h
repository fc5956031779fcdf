#pragma once
// Bringing the card library up with the first game window.

#include "platform/graphics.h"

namespace engine {

struct StartupState {
    bool LibraryPending = true;  // until the card library has been initialised, once per run
};

StartupState& startupState();

// Initialises the card library with the game window. A library that cannot be found or fails to
// initialise ends the program after telling the player why.
void InitialiseLibrary(platform::WindowHandle gameWindow);

}  // namespace engine

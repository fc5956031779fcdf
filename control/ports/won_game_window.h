#pragma once
// The window that congratulates the player on a won game and asks what comes next. The window
// toolkit implements it; tests answer from a script.

namespace ports {

enum class WonGameResult { NewGame = 1, Restart = 2, SelectGame = 3, Exit = 4 };

class WonGameWindow {
public:
    virtual ~WonGameWindow() = default;
    // Shows the window modally; the player's choice.
    virtual WonGameResult show() = 0;
};

// The installed window; until one is installed, every answer is Exit.
WonGameWindow& wonGameWindow();
void installWonGameWindow(WonGameWindow* window);

}  // namespace ports

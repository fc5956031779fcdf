#pragma once
// The game-selection window, the program's main window, as game control and start-up use it.
// The window toolkit implements it; tests record what they were asked.

namespace ports {

class SelectionWindow {
public:
    virtual ~SelectionWindow() = default;
    // Shows the window with its lists and player box filled, at its stored placement.
    virtual void showWindow() = 0;
    virtual void hideWindow() = 0;
    // Stores the window's placement; nothing while it is hidden or minimised.
    virtual void storePlacement() = 0;
    // Closes the window, which ends the program: the toolkit runs ShutDown from its close
    // handler, however the window is closed.
    virtual void closeWindow() = 0;
};

// The installed window; until one is installed, a window that does nothing.
SelectionWindow& selectionWindow();
void installSelectionWindow(SelectionWindow* window);

}  // namespace ports

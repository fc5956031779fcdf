#pragma once
// The desktop's tray (notification area), where a minimised window may wait as an icon. The
// window toolkit shows the icons; tests script a tray.

namespace ports {

// The windows that go to the tray, each with an icon and a tray menu of its own.
enum class TrayWindow { Selection, Game };

class Tray {
public:
    virtual ~Tray() = default;
    // Whether the desktop shows tray icons at all.
    virtual bool available() const = 0;
    // Shows the window's icon, with its caption as tip and its tray menu, and hides the window
    // and its task-list entry.
    virtual void hideToTray(TrayWindow window) = 0;
    // Removes the icon and shows the window maximised, back in the task list.
    virtual void restoreFromTray(TrayWindow window) = 0;
};

// The installed tray; until one is installed, a desktop without one.
Tray& tray();
void installTray(Tray* tray);

}  // namespace ports

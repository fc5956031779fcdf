#pragma once
// The game window as the engine sees it: the surface it draws into, its size, its bars, its
// caption and the menu items and buttons it shows. The window toolkit implements it; tests and
// the headless driver use HeadlessGameWindow.

#include <map>
#include <string>

#include "platform/graphics.h"

namespace ports {

class GameWindow {
public:
    virtual ~GameWindow() = default;

    // The platform window the card library paints into.
    virtual platform::WindowHandle handle() const = 0;
    // The client area in pixels; the inner height includes the status bar.
    virtual int innerWidth() const = 0;
    virtual int innerHeight() const = 0;

    // Show or hide the bar by the player's setting; the height it takes, 0 when hidden.
    virtual int ShowToolbar() = 0;
    virtual int ShowStatusBar() = 0;

    virtual void setCaption(const std::string& caption) = 0;
    // Menu items and toolbar buttons by their names ("mnuAuto", "cmdUndo", ...).
    virtual void setControlVisible(const std::string& control, bool visible) = 0;
    virtual void setControlEnabled(const std::string& control, bool enabled) = 0;
    virtual bool isControlEnabled(const std::string& control) const = 0;
    // The check mark of a menu item ("mnuAuto", "mnuKing").
    virtual void setControlChecked(const std::string& control, bool checked) = 0;
};

// The installed game window; until one is installed, a window of no size that draws nowhere.
GameWindow& gameWindow();
void installGameWindow(GameWindow* window);

// A game window without a toolkit: a platform window of the given client size whose bars have
// fixed heights, and which remembers what it was told about its caption and controls.
class HeadlessGameWindow final : public GameWindow {
public:
    HeadlessGameWindow(int width, int height);
    ~HeadlessGameWindow() override;
    HeadlessGameWindow(const HeadlessGameWindow&) = delete;
    HeadlessGameWindow& operator=(const HeadlessGameWindow&) = delete;

    platform::WindowHandle handle() const override { return handle_; }
    int innerWidth() const override { return width_; }
    int innerHeight() const override { return height_; }
    int ShowToolbar() override { return toolbarHeight_; }
    int ShowStatusBar() override { return statusBarHeight_; }
    void setCaption(const std::string& caption) override { caption_ = caption; }
    void setControlVisible(const std::string& control, bool visible) override { visible_[control] = visible; }
    void setControlEnabled(const std::string& control, bool enabled) override { enabled_[control] = enabled; }
    bool isControlEnabled(const std::string& control) const override { return isEnabled(control); }
    void setControlChecked(const std::string& control, bool checked) override { checked_[control] = checked; }

    // Heights the bars report, as if the player showed them; both 0 at first.
    void setBarHeights(int toolbar, int statusBar);
    const std::string& caption() const { return caption_; }
    // Controls start hidden and disabled, as in a freshly opened window.
    bool isVisible(const std::string& control) const;
    bool isEnabled(const std::string& control) const;
    bool isChecked(const std::string& control) const;

private:
    platform::WindowHandle handle_;
    int width_;
    int height_;
    int toolbarHeight_ = 0;
    int statusBarHeight_ = 0;
    std::string caption_;
    std::map<std::string, bool> visible_;
    std::map<std::string, bool> enabled_;
    std::map<std::string, bool> checked_;
};

}  // namespace ports

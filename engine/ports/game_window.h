#pragma once
// The game window as the engine sees it: the surface it draws into, its size and place on the
// screen, its bars, its caption and the menu items and buttons it shows. The window toolkit
// implements it; tests and the headless driver use HeadlessGameWindow.

#include <map>
#include <string>

#include "platform/graphics.h"

namespace ports {

// The window on the screen in pixels: its outer edges, as its placement is stored.
struct WindowFrame {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const WindowFrame&) const = default;
};

// Numbered as the stored "State" value.
enum class WindowState { Normal = 0, Minimised = 1, Maximised = 2 };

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
    // The height the bar takes while shown, whether it is shown or not.
    virtual int toolbarHeight() const = 0;
    virtual int statusBarHeight() const = 0;

    virtual void setCaption(const std::string& caption) = 0;
    // Menu items and toolbar buttons by their names ("mnuAuto", "cmdUndo", ...).
    virtual void setControlVisible(const std::string& control, bool visible) = 0;
    virtual void setControlEnabled(const std::string& control, bool enabled) = 0;
    virtual bool isControlEnabled(const std::string& control) const = 0;
    // The check mark of a menu item ("mnuAuto", "mnuKing").
    virtual void setControlChecked(const std::string& control, bool checked) = 0;
    virtual bool isControlVisible(const std::string& control) const = 0;
    // The caption of a menu ("mnuGame") or menu item, or the tooltip of a toolbar button.
    virtual void setControlText(const std::string& control, const std::string& text) = 0;
    // A panel of the status bar by its key ("Score", "Stock", "ReDeals", "GameNum", "BaseCard").
    virtual void setStatusPanel(const std::string& panel, const std::string& text) = 0;

    // A fresh window for the next game, not shown yet: its menu items and buttons as designed.
    virtual void openWindow() = 0;
    virtual void showWindow() = 0;
    // Hides the window; game control has done what closing it means.
    virtual void closeWindow() = 0;
    // Where the window stands on the screen, and the size of its inside.
    virtual WindowFrame frame() const = 0;
    // Leaves the maximised or minimised state for the normal one.
    virtual void setFrame(const WindowFrame& frame) = 0;
    virtual WindowState windowState() const = 0;
    virtual void setWindowState(WindowState state) = 0;
    // The client area the player may not make the window smaller than.
    virtual void setMinimumInnerSize(int width, int height) { (void)width, (void)height; }
};

// The installed game window; until one is installed, a window of no size that draws nowhere.
GameWindow& gameWindow();
void installGameWindow(GameWindow* window);

// A game window without a toolkit: a platform window of the given client size whose bars have
// fixed heights, and which remembers what it was told about its caption, controls and panels.
// It has no border: its frame is its client area, placed at first at the screen's top-left.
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
    int toolbarHeight() const override { return toolbarHeight_; }
    int statusBarHeight() const override { return statusBarHeight_; }
    void setCaption(const std::string& caption) override { caption_ = caption; }
    void setControlVisible(const std::string& control, bool visible) override { visible_[control] = visible; }
    void setControlEnabled(const std::string& control, bool enabled) override { enabled_[control] = enabled; }
    bool isControlEnabled(const std::string& control) const override { return isEnabled(control); }
    void setControlChecked(const std::string& control, bool checked) override { checked_[control] = checked; }
    bool isControlVisible(const std::string& control) const override { return isVisible(control); }
    void setControlText(const std::string& control, const std::string& text) override { texts_[control] = text; }
    void setStatusPanel(const std::string& panel, const std::string& text) override { panels_[panel] = text; }
    void openWindow() override;
    void showWindow() override { shown_ = true; }
    void closeWindow() override { shown_ = false; }
    WindowFrame frame() const override { return {left_, top_, width_, height_}; }
    void setFrame(const WindowFrame& frame) override;
    WindowState windowState() const override { return state_; }
    void setWindowState(WindowState state) override { state_ = state; }
    void setMinimumInnerSize(int width, int height) override { minimum_ = {0, 0, width, height}; }

    // The least client size last asked for, as a frame at 0, 0.
    const WindowFrame& minimumInnerSize() const { return minimum_; }
    // Heights the bars report, as if the player showed them; both 0 at first.
    void setBarHeights(int toolbar, int statusBar);
    const std::string& caption() const { return caption_; }
    // Controls start hidden and disabled, as in a freshly opened window.
    bool isVisible(const std::string& control) const;
    bool isEnabled(const std::string& control) const;
    bool isChecked(const std::string& control) const;
    // Empty for a control whose text was never changed.
    std::string controlText(const std::string& control) const;
    // Empty for a panel never written.
    std::string statusPanel(const std::string& panel) const;
    bool isShown() const { return shown_; }

private:
    platform::WindowHandle handle_;
    int left_ = 0;
    int top_ = 0;
    int width_;
    int height_;
    WindowState state_ = WindowState::Normal;
    WindowFrame minimum_;
    bool shown_ = false;
    int toolbarHeight_ = 0;
    int statusBarHeight_ = 0;
    std::string caption_;
    std::map<std::string, bool> visible_;
    std::map<std::string, bool> enabled_;
    std::map<std::string, bool> checked_;
    std::map<std::string, std::string> texts_;
    std::map<std::string, std::string> panels_;
};

}  // namespace ports

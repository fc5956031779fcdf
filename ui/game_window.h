#pragma once

#include <QLabel>
#include <QProgressBar>
#include <QMainWindow>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <map>
#include <string>

#include "engine/ports/game_window.h"
#include "ui/game_surface.h"
#include "ui/search_process.h"

namespace ui {

// The game window: its menus, toolbar and status bar, and the surface the cards are played on.
// Menu items and buttons are known by their names ("mnuUndo", "cmdUndo", ...); a command whose
// window or logic the program does not have yet stays disabled whatever the logic asks.
class GameWindow final : public QMainWindow, public ports::GameWindow {
public:
    GameWindow();
    ~GameWindow() override;
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    GameSurface& surface() { return *surface_; }
    // The menu item or button of that name; null for a name the window does not have.
    QAction* control(const std::string& name) const;
    // The text a status-bar panel shows, by its key; the time of day is panel "Time".
    QString statusPanel(const std::string& panel) const;

    platform::WindowHandle handle() const override { return surface_->handle(); }
    int innerWidth() const override;
    int innerHeight() const override;
    int ShowToolbar() override;
    int ShowStatusBar() override;
    int toolbarHeight() const override;
    int statusBarHeight() const override;
    void setCaption(const std::string& caption) override;
    void setControlVisible(const std::string& control, bool visible) override;
    void setControlEnabled(const std::string& control, bool enabled) override;
    bool isControlEnabled(const std::string& control) const override;
    void setControlChecked(const std::string& control, bool checked) override;
    bool isControlVisible(const std::string& control) const override;
    void setControlText(const std::string& control, const std::string& text) override;
    void setStatusPanel(const std::string& panel, const std::string& text) override;
    void openWindow() override;
    void showWindow() override;
    void closeWindow() override;
    ports::WindowFrame frame() const override;
    void setFrame(const ports::WindowFrame& frame) override;
    ports::WindowState windowState() const override;
    void setWindowState(ports::WindowState state) override;
    void setMinimumInnerSize(int width, int height) override;

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Control {
        QAction* action = nullptr;
        void (*command)() = nullptr;  // none yet: the control stays disabled
        bool designedVisible = true;
        bool designedEnabled = true;
        // As the logic last set them.
        bool visible = true;
        bool enabled = true;
        bool checked = false;
    };

    void buildMenus();
    void buildToolbar();
    void buildStatusBar();
    void addControl(const char* name, QAction* action, void (*command)(), bool designedVisible, bool designedEnabled);
    // Menu items, buttons, panels, caption and bars as a fresh window has them.
    void showAsDesigned();
    void showControl(const Control& control);
    // What the logic last set, by name; unknown names are ignored, and read as false.
    void changeControl(const std::string& name, bool Control::*state, bool value);
    bool controlState(const std::string& name, bool Control::*state) const;
    void runControl(const std::string& name);
    // Returns once the window system shows the window, at the size it shows it with.
    void waitUntilShown();
    // Lays the menu bar and the surface out now, also while hidden, and fits the platform
    // window to the surface.
    void fitSurface();
    void showTime();
    // Moves and shrinks the window so that its frame, title bar first, lies on its screen.
    void keepFrameOnScreen();

    GameSurface* surface_;
    QToolBar* toolbar_;
    QStatusBar* statusBar_;
    QProgressBar* searching_;
    SearchProcess searchProcess_;
    std::map<std::string, QLabel*> panels_;
    std::map<std::string, Control> controls_;
    // Menus, menu items and buttons by name, with their designed texts.
    std::map<std::string, std::pair<QAction*, QString>> texts_;
    QTimer startTimer_;
    QTimer clock_;
};

}  // namespace ui

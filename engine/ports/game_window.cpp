/*
 * Chooses the window the engine talks to and implements the headless one. gameWindow returns
 * whatever installGameWindow last set, or a fallback whose sizes are 0 and whose commands do
 * nothing. HeadlessGameWindow remembers what it is told in maps, and passes its size to a platform
 * window. It uninstalls itself when destroyed.
 */
#include "engine/ports/game_window.h"

namespace ports {
namespace {

// Stands in until a window is installed: every query answers 0, false, empty or Normal.
class NoWindow final : public GameWindow {
public:
    platform::WindowHandle handle() const override { return 0; }
    int innerWidth() const override { return 0; }
    int innerHeight() const override { return 0; }
    int ShowToolbar() override { return 0; }
    int ShowStatusBar() override { return 0; }
    int toolbarHeight() const override { return 0; }
    int statusBarHeight() const override { return 0; }
    void setCaption(const std::string&) override {}
    void setControlVisible(const std::string&, bool) override {}
    void setControlEnabled(const std::string&, bool) override {}
    bool isControlEnabled(const std::string&) const override { return false; }
    void setControlChecked(const std::string&, bool) override {}
    bool isControlVisible(const std::string&) const override { return false; }
    void setControlText(const std::string&, const std::string&) override {}
    void setStatusPanel(const std::string&, const std::string&) override {}
    void openWindow() override {}
    void showWindow() override {}
    void closeWindow() override {}
    WindowFrame frame() const override { return {}; }
    void setFrame(const WindowFrame&) override {}
    WindowState windowState() const override { return WindowState::Normal; }
    void setWindowState(WindowState) override {}
};

NoWindow fallback;
GameWindow* installed = nullptr;

// Uses find rather than operator[], so a query inserts nothing and a key never set reads false.
bool lookUp(const std::map<std::string, bool>& states, const std::string& control) {
    const auto found = states.find(control);
    return found != states.end() && found->second;
}

std::string lookUpText(const std::map<std::string, std::string>& texts, const std::string& key) {
    const auto found = texts.find(key);
    return found != texts.end() ? found->second : std::string();
}

}  // namespace

GameWindow& gameWindow() { return installed ? *installed : fallback; }
// Nothing here deletes the window; passing nullptr brings back the fallback.
void installGameWindow(GameWindow* window) { installed = window; }

HeadlessGameWindow::HeadlessGameWindow(int width, int height)
    : handle_(platform::createWindow(width, height)), width_(width), height_(height) {}

// Uninstalls itself first, so that gameWindow never hands out a destroyed window.
HeadlessGameWindow::~HeadlessGameWindow() {
    if (installed == this) installed = nullptr;
    platform::destroyWindow(handle_);
}

void HeadlessGameWindow::setBarHeights(int toolbar, int statusBar) {
    toolbarHeight_ = toolbar;
    statusBarHeight_ = statusBar;
}

// Position, size, state, bar heights and the minimum size are kept; only the remembered texts and
// control states are cleared.
void HeadlessGameWindow::openWindow() {
    caption_.clear();
    visible_.clear();
    enabled_.clear();
    checked_.clear();
    texts_.clear();
    panels_.clear();
    shown_ = false;
}

// The surface follows the frame, so that layouts see the new size; a size the platform refuses
// leaves the window as it was.
void HeadlessGameWindow::setFrame(const WindowFrame& frame) {
    // The platform is asked only when the size changes, so a frame that only moves cannot fail.
    if ((frame.width != width_ || frame.height != height_) && !platform::resizeWindow(handle_, frame.width, frame.height))
        return;
    left_ = frame.left;
    top_ = frame.top;
    width_ = frame.width;
    height_ = frame.height;
    // Any new frame puts the window back in the normal state.
    state_ = WindowState::Normal;
}

bool HeadlessGameWindow::isVisible(const std::string& control) const { return lookUp(visible_, control); }
bool HeadlessGameWindow::isEnabled(const std::string& control) const { return lookUp(enabled_, control); }
bool HeadlessGameWindow::isChecked(const std::string& control) const { return lookUp(checked_, control); }

std::string HeadlessGameWindow::controlText(const std::string& control) const { return lookUpText(texts_, control); }
std::string HeadlessGameWindow::statusPanel(const std::string& panel) const { return lookUpText(panels_, panel); }

}  // namespace ports

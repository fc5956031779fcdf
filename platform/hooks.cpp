/*
 * Keeps one process-wide record of the installed toolkit hooks, the window holding mouse capture
 * and whether headless sleeps wait, and passes each call on to its hook when one is set. Capture
 * is recorded before the hook runs, so mouseCaptureWindow answers even without a toolkit.
 */
#include "platform/hooks.h"

#include <chrono>
#include <thread>
#include <utility>

namespace platform {
namespace {

struct State {
    Hooks hooks;
    WindowHandle captured = 0;
    bool headlessSleepWaits = true;
};

State& state() {
    static auto* instance = new State;  // outlives every static destructor that may release
    return *instance;
}

}  // namespace

// std::exchange hands back the previous hooks, so a caller can reinstall them later.
Hooks installHooks(Hooks hooks) { return std::exchange(state().hooks, std::move(hooks)); }

void captureMouse(WindowHandle window) {
    state().captured = window;
    if (state().hooks.captureMouse) state().hooks.captureMouse(window);
}

void releaseMouse() {
    state().captured = 0;
    if (state().hooks.releaseMouse) state().hooks.releaseMouse();
}

WindowHandle mouseCaptureWindow() { return state().captured; }

// An installed sleep hook takes every call, even zero or negative ones; without a hook, only a
// positive duration blocks, and only while waiting is on.
void sleepMilliseconds(int milliseconds) {
    if (state().hooks.sleep) {
        state().hooks.sleep(milliseconds);
    } else if (state().headlessSleepWaits && milliseconds > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    }
}

void processPendingMessages() {
    if (state().hooks.processPendingMessages) state().hooks.processPendingMessages();
}

void setHeadlessSleepWaits(bool waits) { state().headlessSleepWaits = waits; }

}  // namespace platform

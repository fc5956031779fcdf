#pragma once
// What a window toolkit does between drawing steps: mouse capture, sleeping during animations
// and letting the window process pending messages. A toolkit installs its own hooks; without
// them the headless behaviour applies (capture is only remembered, sleeps really wait, pending
// messages are none).

#include <functional>

#include "platform/graphics.h"

namespace platform {

struct Hooks {
    std::function<void(WindowHandle)> captureMouse;
    std::function<void()> releaseMouse;
    std::function<void(int milliseconds)> sleep;
    std::function<void()> processPendingMessages;
};

// Hooks left empty keep the headless behaviour. Returns the hooks installed before.
Hooks installHooks(Hooks hooks);

void captureMouse(WindowHandle window);
void releaseMouse();
// The window holding the capture, 0 for none.
WindowHandle mouseCaptureWindow();
void sleepMilliseconds(int milliseconds);
void processPendingMessages();

// Headless sleeps return at once when waiting is off (tests that run many animations).
void setHeadlessSleepWaits(bool waits);

}  // namespace platform

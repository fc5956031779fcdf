/*
 * Tests the platform layer's handle-based drawing. Window contexts draw on a window's screen,
 * memory contexts draw on the bitmap selected into them, and copyRect moves pixels between the
 * two, clipped to both. Clearing a window copies its background, runs the paint handler and
 * reports the changed rectangle. The hooks test swaps the sleep and message hooks and then puts
 * the old ones back.
 */
#include "platform/graphics.h"

#include <gtest/gtest.h>

#include "platform/hooks.h"

namespace platform {
namespace {

TEST(Graphics, ContextsOfWindowsAndMemory) {
    const WindowHandle window = createWindow(20, 10);
    ASSERT_NE(window, 0);
    const ContextHandle screen = getWindowContext(window);
    const ContextHandle memory = createMemoryContext();
    const BitmapHandle bitmap = createCompatibleBitmap(4, 4);
    ASSERT_NE(screen, 0);
    ASSERT_NE(bitmap, 0);

    // selectBitmap returns the bitmap that was selected before, which is 0 for a fresh memory
    // context.
    EXPECT_EQ(selectBitmap(memory, bitmap), 0);
    EXPECT_TRUE(fillRect(memory, {0, 0, 4, 4}, rgb(10, 20, 30)));
    // The window is 20 by 10, so of the 4 by 4 block at (18, 8) only columns 18 and 19 of rows 8
    // and 9 land. So (19, 9) gets the colour and (17, 9) stays black.
    EXPECT_TRUE(copyRect(screen, 18, 8, 4, 4, memory, 0, 0));  // clipped at the window's corner
    EXPECT_EQ(readPixel(screen, 19, 9), rgb(10, 20, 30));
    EXPECT_EQ(readPixel(screen, 17, 9), rgb(0, 0, 0));
    // x = 20 equals the width, so the read yields an empty optional rather than a colour.
    EXPECT_FALSE(readPixel(screen, 20, 9).has_value());
    EXPECT_FALSE(writePixel(screen, -1, 0, rgb(1, 1, 1)));

    // A window context cannot hold a bitmap; selecting none, or deleting the bitmap, empties
    // a memory context.
    EXPECT_EQ(selectBitmap(screen, bitmap), 0);
    EXPECT_EQ(selectBitmap(memory, 0), bitmap);
    EXPECT_EQ(contextSurface(memory), nullptr);
    EXPECT_EQ(selectBitmap(memory, bitmap), 0);
    // Deleting a bitmap that is still selected also empties the context, so the copy from it
    // fails.
    deleteBitmap(bitmap);
    EXPECT_EQ(contextSurface(memory), nullptr);
    EXPECT_FALSE(copyRect(screen, 0, 0, 1, 1, memory, 0, 0));

    deleteContext(memory);
    releaseContext(screen);
    destroyWindow(window);
}

TEST(Graphics, UnknownAndDestroyedWindowsDrawNowhere) {
    EXPECT_EQ(getWindowContext(987654), 0);
    const WindowHandle window = createWindow(5, 5);
    const ContextHandle screen = getWindowContext(window);
    // The context handle outlives its window: drawing through it fails, and it is still released
    // afterwards.
    destroyWindow(window);
    EXPECT_FALSE(writePixel(screen, 0, 0, rgb(1, 1, 1)));
    EXPECT_FALSE(fillRect(screen, {0, 0, 1, 1}, rgb(1, 1, 1)));
    releaseContext(screen);
    EXPECT_EQ(getWindowContext(window), 0);
}

TEST(Graphics, RefusesImpossibleBitmaps) {
    EXPECT_EQ(createCompatibleBitmap(0, 10), 0);
    EXPECT_EQ(createCompatibleBitmap(10, -1), 0);
    EXPECT_EQ(createCompatibleBitmap(kMaxBitmapSide + 1, 1), 0);
}

TEST(Graphics, ClearingCopiesTheBackgroundThenPaints) {
    const WindowHandle window = createWindow(3, 3);
    windowBackground(window)->fill({0, 0, 3, 3}, rgb(0, 128, 0));
    int painted = 0;
    Rect presented;
    setPaintHandler(window, [&] {
        ++painted;
        // Green here shows the background reached the screen before the handler ran.
        EXPECT_EQ(windowScreen(window)->at(1, 1), rgb(0, 128, 0));
    });
    setScreenObserver(window, [&](const Rect& r) { presented = r; });
    clearWindow(window);
    EXPECT_EQ(painted, 1);
    EXPECT_EQ(presented, (Rect{0, 0, 3, 3}));

    const ContextHandle screen = getWindowContext(window);
    writePixel(screen, 2, 1, rgb(1, 1, 1));
    // A single pixel write reports only its own 1 by 1 rectangle.
    EXPECT_EQ(presented, (Rect{2, 1, 1, 1}));
    releaseContext(screen);
    destroyWindow(window);
}

TEST(Hooks, HeadlessCaptureAndInstalledHooks) {
    // Capture needs no created window: it records the handle, and releaseMouse sets it back to 0.
    captureMouse(42);
    EXPECT_EQ(mouseCaptureWindow(), 42);
    releaseMouse();
    EXPECT_EQ(mouseCaptureWindow(), 0);

    int slept = 0;
    int processed = 0;
    Hooks hooks;
    hooks.sleep = [&](int ms) { slept += ms; };
    hooks.processPendingMessages = [&] { ++processed; };
    // installHooks returns the set it replaces, which is restored at the end.
    const Hooks previous = installHooks(hooks);
    sleepMilliseconds(5);
    processPendingMessages();
    EXPECT_EQ(slept, 5);
    EXPECT_EQ(processed, 1);
    installHooks(previous);
}

}  // namespace
}  // namespace platform

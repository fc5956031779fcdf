/*
 * Hands the logic the installed screen, or a fixed 1024 x 768 screen whose whole height is usable.
 */
#include "engine/ports/screen.h"

namespace ports {
namespace {

FixedScreen fallback(1024, 768, 768);
Screen* installed = nullptr;

}  // namespace

Screen& screen() { return installed ? *installed : fallback; }
void installScreen(Screen* screen) { installed = screen; }

}  // namespace ports

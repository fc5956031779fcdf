/*
 * Keeps the installed display as a pointer it does not own; until one is installed, or after
 * installing null, displayModes lists no modes and every check or change returns false.
 */
#include "ui/logic/ports/display_modes.h"

namespace ports {
namespace {

class NoModes final : public DisplayModes {
public:
    std::vector<DisplayMode> modes() override { return {}; }
    bool canUse(const DisplayMode&) override { return false; }
    bool change(const DisplayMode&) override { return false; }
};

NoModes fallback;
DisplayModes* installed = nullptr;

}  // namespace

DisplayModes& displayModes() { return installed ? *installed : fallback; }
void installDisplayModes(DisplayModes* display) { installed = display; }

}  // namespace ports

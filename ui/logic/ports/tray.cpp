/*
 * Keeps the installed tray as a pointer it does not own; without one, tray reports no tray and
 * ignores hiding and restoring.
 */
#include "ui/logic/ports/tray.h"

namespace ports {
namespace {

class NoTray final : public Tray {
public:
    bool available() const override { return false; }
    void hideToTray(TrayWindow) override {}
    void restoreFromTray(TrayWindow) override {}
};

NoTray fallback;
Tray* installed = nullptr;

}  // namespace

Tray& tray() { return installed ? *installed : fallback; }
void installTray(Tray* tray) { installed = tray; }

}  // namespace ports

/*
 * Keeps the installed clipboard as a plain pointer; clipboard() hands out a do-nothing fallback
 * while it is null, including after installing nullptr.
 */
#include "control/ports/clipboard.h"

namespace ports {
namespace {

class NoClipboard final : public Clipboard {
public:
    void setText(const std::string&) override {}
};

NoClipboard fallback;
Clipboard* installed = nullptr;

}  // namespace

Clipboard& clipboard() { return installed ? *installed : fallback; }
void installClipboard(Clipboard* clipboard) { installed = clipboard; }

}  // namespace ports

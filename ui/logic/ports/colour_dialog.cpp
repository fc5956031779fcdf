/*
 * Keeps the installed colour dialog as a pointer it does not own; until a dialog is installed, or
 * after installing null, every choice is cancelled.
 */
#include "ui/logic/ports/colour_dialog.h"

namespace ports {
namespace {

class NoColourDialog final : public ColourDialog {
public:
    std::optional<std::int32_t> choose(std::int32_t) override { return std::nullopt; }
};

NoColourDialog fallback;
ColourDialog* installed = nullptr;

}  // namespace

ColourDialog& colourDialog() { return installed ? *installed : fallback; }
void installColourDialog(ColourDialog* dialog) { installed = dialog; }

}  // namespace ports

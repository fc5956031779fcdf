#pragma once
// The colour dialog of the Backgrounds page. The window toolkit shows it; tests answer with a
// colour of their choice.

#include <cstdint>
#include <optional>

namespace ports {

class ColourDialog {
public:
    virtual ~ColourDialog() = default;
    // The colour chosen, as 0x00BBGGRR, starting from `current`; nothing when cancelled.
    virtual std::optional<std::int32_t> choose(std::int32_t current) = 0;
};

// The installed dialog; until one is installed, every choice is cancelled.
ColourDialog& colourDialog();
void installColourDialog(ColourDialog* dialog);

}  // namespace ports

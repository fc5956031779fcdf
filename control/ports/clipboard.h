#pragma once
// The desktop's clipboard, for the text the player copies to paste elsewhere. The window toolkit
// implements it; tests keep what was copied.

#include <string>

namespace ports {

class Clipboard {
public:
    virtual ~Clipboard() = default;
    // Replaces whatever the clipboard held by the text.
    virtual void setText(const std::string& text) = 0;
};

// The installed clipboard; until one is installed, copied text goes nowhere.
Clipboard& clipboard();
void installClipboard(Clipboard* clipboard);

}  // namespace ports

#pragma once
// The desktop's clipboard, through the toolkit.

#include "control/ports/clipboard.h"

namespace ui {

class QtClipboard final : public ports::Clipboard {
public:
    void setText(const std::string& text) override;
};

}  // namespace ui

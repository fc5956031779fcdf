/*
 * Declares the Qt input dialog that serves the engine's InputBox port.
 */
#pragma once

#include "engine/ports/input_box.h"

namespace ui {

class QtInputBox final : public ports::InputBox {
public:
    std::optional<std::string> ask(const std::string& prompt, const std::string& title) override;
};

}  // namespace ui

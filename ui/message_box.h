/*
 * The toolkit's message box for the logic's message-box port.
 */
#pragma once

#include "engine/ports/message_box.h"

namespace ui {

class QtMessageBox final : public ports::MessageBox {
public:
    ports::Answer show(const std::string& text, const std::string& title, ports::Buttons buttons,
                       ports::Icon icon) override;
};

}  // namespace ui

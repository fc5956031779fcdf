#pragma once

#include "engine/ports/screen.h"

namespace ui {

// The primary screen, and the hourglass as the application's override cursor.
class QtScreen final : public ports::Screen {
public:
    ~QtScreen() override;
    int width() const override;
    int height() const override;
    int usableHeight() const override;
    void setWaitPointer(bool waiting) override;

private:
    bool waiting_ = false;
};

}  // namespace ui

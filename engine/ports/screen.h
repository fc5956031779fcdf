#pragma once
// The screen as the logic asks about it: its size in pixels, the height left to windows by the
// desktop's panels, and the pointer shown over the program's windows. The window toolkit
// answers; tests and the headless driver use a FixedScreen.

namespace ports {

class Screen {
public:
    virtual ~Screen() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual int usableHeight() const = 0;
    // The hourglass over every window of the program while the logic works, or the normal pointer.
    virtual void setWaitPointer(bool waiting) = 0;
};

// The installed screen; until one is installed, a FixedScreen of 1024 x 768 pixels.
Screen& screen();
void installScreen(Screen* screen);

class FixedScreen final : public Screen {
public:
    FixedScreen(int width, int height, int usableHeight)
        : width_(width), height_(height), usableHeight_(usableHeight) {}

    int width() const override { return width_; }
    int height() const override { return height_; }
    int usableHeight() const override { return usableHeight_; }
    void setWaitPointer(bool waiting) override { waiting_ = waiting; }
    bool waitPointer() const { return waiting_; }

private:
    int width_;
    int height_;
    int usableHeight_;
    bool waiting_ = false;
};

}  // namespace ports

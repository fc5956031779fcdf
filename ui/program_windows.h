#pragma once
// Every window of the program and the toolkit's side of every port, made known to the logic for
// as long as this object lives: what the program's entry point builds before start-up, and what
// a test builds to drive the program as a player meets it.

#include <memory>

namespace ui {

class GameWindow;
class SelectionWindow;

class ProgramWindows {
public:
    ProgramWindows();
    ~ProgramWindows();
    ProgramWindows(const ProgramWindows&) = delete;
    ProgramWindows& operator=(const ProgramWindows&) = delete;

    GameWindow& gameWindow();
    SelectionWindow& selectionWindow();

private:
    struct Windows;
    std::unique_ptr<Windows> windows_;
};

}  // namespace ui

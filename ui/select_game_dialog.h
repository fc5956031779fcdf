#pragma once
// The Select Game window, modal over the game window: the player types the game number to play.

#include <QDialog>

#include <cstdint>
#include <optional>

#include "control/ports/select_game_window.h"

class QPushButton;

namespace ui {

class GameNumberBox;

class SelectGameDialog final : public QDialog {
    Q_OBJECT

public:
    SelectGameDialog(control::SelectGameBox& box, QWidget* parent = nullptr);

    // The number played; nothing while the window is open or after Cancel.
    std::optional<std::int32_t> played() const { return played_; }
    GameNumberBox* numberBox() const { return numberBox_; }
    QPushButton* playButton() const { return play_; }

private:
    void play();

    control::SelectGameBox& box_;
    GameNumberBox* numberBox_;
    QPushButton* play_;
    std::optional<std::int32_t> played_;
};

class QtSelectGameWindow final : public ports::SelectGameWindow {
public:
    std::optional<std::int32_t> choose(control::SelectGameBox& box) override;
};

}  // namespace ui

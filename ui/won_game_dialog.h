#pragma once
// frmWonGame: congratulates the player on a won game with his statistics of it, and asks what
// comes next. While it is open, random cards rain on the game window.

#include <QDialog>
#include <QTimer>

#include "control/ports/won_game_window.h"
#include "control/select_game_box.h"
#include "ui/logic/won_game.h"

class QPushButton;

namespace ui {

class GameNumberBox;

class WonGameDialog final : public QDialog {
    Q_OBJECT

public:
    explicit WonGameDialog(QWidget* parent = nullptr);

    // The player's choice; Exit until he makes one.
    ports::WonGameResult choice() const { return choice_; }
    GameNumberBox* numberBox() const { return numberBox_; }
    // "&New Game", "&ReStart Game", "&Select Game", "E&xit" and "&Play #".
    QPushButton* button(const QString& objectName) const;

    // Escape and the window manager's close mean ReStart, the window's cancel button.
    void reject() override;

private:
    void finish(ports::WonGameResult choice);

    ui_logic::WonGameContent content_;
    control::SelectGameBox box_;
    GameNumberBox* numberBox_;
    ui_logic::RandomCardShow cards_;
    QTimer cardTimer_;
    ports::WonGameResult choice_ = ports::WonGameResult::Exit;
};

class QtWonGameWindow final : public ports::WonGameWindow {
public:
    ports::WonGameResult show() override;
};

}  // namespace ui

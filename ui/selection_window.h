#pragma once
// gamemenu, the game-selection window and the program's main window: a button for each built-in
// game, the list of the player's own games, the player box, and the way to everything else.
// Choosing a game hides it while the game window is open; closing it ends the program.

#include <QMainWindow>

#include <array>

#include "engine/catalogue.h"
#include "control/ports/selection_window.h"

class QComboBox;
class QListWidget;
class QPushButton;

namespace ui {

class SelectionWindow final : public QMainWindow, public ports::SelectionWindow {
    Q_OBJECT

public:
    explicit SelectionWindow(QWidget* parent = nullptr);

    void showWindow() override;
    void hideWindow() override;
    void storePlacement() override;
    void closeWindow() override;

    QPushButton* gameButton(int index) const { return cmdGames_[static_cast<std::size_t>(index)]; }
    QListWidget* wizardList() const { return lstWizard_; }
    QComboBox* playerBox() const { return boxPlayers_; }

    // Fills the list with the designed games.
    void FillWizardBox();
    // The options dialog, modal, working on no particular game; the lists follow what it changed.
    void ShowOptions();

signals:
    // The window closed after the shutdown: the program ends.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenusAndToolbar();
    QWidget* buildGamePanel();
    QWidget* buildWizardPanel();
    QWidget* buildPlayerRow();

    void LoadGameNames();
    void fillPlayers();
    void PlaceGameMenuWindow();

    std::array<QPushButton*, engine::BuiltInGameCount> cmdGames_{};
    QListWidget* lstWizard_ = nullptr;
    QComboBox* boxPlayers_ = nullptr;
};

}  // namespace ui

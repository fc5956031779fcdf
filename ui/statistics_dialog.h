#pragma once
// Statistics: the current player's statistics and history of the current game, and a number box
// from which he may play another deal of it.

#include <QDialog>

#include <cstdint>
#include <optional>

#include "control/ports/statistics_window.h"
#include "control/select_game_box.h"
#include "ui/logic/statistics_window.h"

class QPushButton;

namespace ui {

class GameNumberBox;
class HistoryTable;
class SummaryList;

class StatisticsDialog final : public QDialog {
    Q_OBJECT

public:
    using NumberBox = ports::StatisticsNumberBox;

    explicit StatisticsDialog(NumberBox numberBox, QWidget* parent = nullptr);

    // The number the player chose to play, once the window closed for it.
    std::optional<std::int32_t> played() const { return played_; }
    GameNumberBox* numberBox() const { return numberBox_; }
    HistoryTable* history() const { return history_; }
    // "&Ok", "&Clear" and "&Play #".
    QPushButton* button(const QString& objectName) const;

private:
    void play();
    void clear();

    int game_;
    ui_logic::StatisticsContent content_;
    control::SelectGameBox box_;
    SummaryList* summary_;
    HistoryTable* history_;
    GameNumberBox* numberBox_;
    std::optional<std::int32_t> played_;
};

class QtStatisticsWindow final : public ports::StatisticsWindow {
public:
    std::optional<std::int32_t> showStatistics(ports::StatisticsNumberBox numberBox) override;
};

}  // namespace ui

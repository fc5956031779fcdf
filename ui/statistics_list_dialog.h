#pragma once
// frmStatList: the current player's counts of every game below their total, sorted by a click on
// a column; a click on a game's name shows that game's statistics.

#include <QDialog>

#include <vector>

#include "ui/logic/all_games_list.h"

class QTableWidget;

namespace ui {

class StatisticsListDialog final : public QDialog {
    Q_OBJECT

public:
    explicit StatisticsListDialog(QWidget* parent = nullptr);

    QTableWidget* table() const { return table_; }

    // However it closes, the list lets go of the statistics file and of the game it showed last.
    void done(int result) override;

private:
    void buildTable();
    void fitTable();
    void fill();
    void clicked(int row, int column);

    const std::vector<ui_logic::GridColumn> columns_;
    ui_logic::AllGamesList list_;
    QTableWidget* table_;
};

}  // namespace ui

#pragma once
// The history list of the statistics windows: one row per recorded game, newest first, sorted by
// a click on a column's header. A click on a game number hands the number on.

#include <QTableWidget>

#include <cstdint>
#include <string>

#include "ui/logic/statistics_lists.h"

namespace ui {

// The desktop's short date, for the history's date column.
std::string ShortDate(const persist::DateTime& date);

class HistoryTable final : public QTableWidget {
    Q_OBJECT

public:
    // With playTooltips, each game number offers itself for play.
    HistoryTable(ui_logic::HistoryList& list, bool playTooltips, QWidget* parent = nullptr);

    // Shows the list's rows as they are now.
    void fill();
    // Fits the table to its rows, scrolling beyond kVisibleRows and never above maxHeight.
    void fitToRows(int maxHeight = QWIDGETSIZE_MAX);

signals:
    void gameNumberClicked(std::int32_t number);

private:
    static constexpr int kVisibleRows = 12;

    ui_logic::HistoryList& list_;
    bool playTooltips_;
};

}  // namespace ui

#pragma once
// frmTourStats: the current player's history of one tour, newest first, and its summary lines;
// "&Clear" clears them.

#include <QDialog>

#include "tours/tour_history.h"

class QPushButton;

namespace ui {

class HistoryTable;
class SummaryList;

class TourStatisticsDialog final : public QDialog {
    Q_OBJECT

public:
    explicit TourStatisticsDialog(int index, QWidget* parent = nullptr);

    HistoryTable* history() const { return history_; }
    SummaryList* summary() const { return summary_; }
    // "&Ok" and "&Clear".
    QPushButton* button(const QString& objectName) const;

private:
    void clear();

    int index_;
    tours::TourStatisticsContent content_;
    SummaryList* summary_;
    HistoryTable* history_;
};

}  // namespace ui

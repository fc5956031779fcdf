/*
 * Shows the current player's statistics of one tour, loaded by index with short dates, and reloads
 * them after a successful clear. content_ is declared before the summary and history widgets,
 * which are built from it.
 */
#include "ui/tour_statistics_dialog.h"

#include <QPushButton>

#include "ui/history_table.h"
#include "ui/statistics_frame.h"
#include "ui/summary_list.h"

namespace ui {

TourStatisticsDialog::TourStatisticsDialog(int index, QWidget* parent)
    : QDialog(parent),
      index_(index),
      content_(tours::LoadTourStatistics(index, ShortDate)),
      summary_(new SummaryList(content_.Summary, this)),
      history_(new HistoryTable(content_.History, false, this)) {
    setObjectName("frmTourStats");
    setWindowTitle(QString::fromStdString(content_.Caption));
    const StatisticsFrame frame = FrameStatistics(*this, summary_, history_);
    connect(frame.clear, &QPushButton::clicked, this, &TourStatisticsDialog::clear);
}

QPushButton* TourStatisticsDialog::button(const QString& objectName) const {
    return findChild<QPushButton*>(objectName);
}

void TourStatisticsDialog::clear() {
    // A refused or failed clear leaves the shown statistics untouched.
    if (!tours::ClearTourHistory(index_)) return;
    content_ = tours::LoadTourStatistics(index_, ShortDate);
    summary_->setLines(content_.Summary);
    // The summary gets its new lines; the table is refilled and then resized to its rows.
    history_->fill();
    history_->fitToRows();
}

}  // namespace ui

#pragma once
// The frame both statistics windows share: the summary lines over the history on the left, and
// on the right a column of buttons that starts with "&Ok" and "&Clear".

#include <QDialog>
#include <QPushButton>
#include <QVBoxLayout>

namespace ui {

class HistoryTable;
class SummaryList;

struct StatisticsFrame {
    QPushButton* clear;
    QVBoxLayout* buttons;  // what is added goes below a stretch, at the foot of the column
};

StatisticsFrame FrameStatistics(QDialog& dialog, SummaryList* summary, HistoryTable* history);

}  // namespace ui

#include "ui/tour_statistics_dialog.h"

#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/history_table.h"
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
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    history_->fitToRows();

    auto* lists = new QVBoxLayout;
    lists->addWidget(summary_);
    lists->addWidget(history_, 0, Qt::AlignLeft);
    lists->addStretch();

    auto* ok = new QPushButton("&Ok", this);
    ok->setObjectName("cmdOk");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* clear = new QPushButton("&Clear", this);
    clear->setObjectName("cmdClear");
    connect(clear, &QPushButton::clicked, this, &TourStatisticsDialog::clear);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(clear);
    buttons->addStretch();

    auto* layout = new QGridLayout(this);
    layout->addLayout(lists, 0, 0);
    layout->addLayout(buttons, 0, 1);
    layout->setHorizontalSpacing(16);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QPushButton* TourStatisticsDialog::button(const QString& objectName) const {
    return findChild<QPushButton*>(objectName);
}

void TourStatisticsDialog::clear() {
    if (!tours::ClearTourHistory(index_)) return;
    content_ = tours::LoadTourStatistics(index_, ShortDate);
    summary_->setLines(content_.Summary);
    history_->fill();
    history_->fitToRows();
}

}  // namespace ui

#include "ui/statistics_dialog.h"

#include <QApplication>
#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/game_state.h"
#include "ui/game_number_box.h"
#include "ui/history_table.h"
#include "ui/summary_list.h"

namespace ui {

StatisticsDialog::StatisticsDialog(NumberBox numberBox, QWidget* parent)
    : QDialog(parent),
      game_(engine::gameState().GameIndex),
      content_(ui_logic::LoadStatistics(game_, ShortDate)),
      box_(content_.GameNumber),
      summary_(new SummaryList(content_.Summary, this)),
      history_(new HistoryTable(content_.History, false, this)),
      numberBox_(new GameNumberBox(box_, "Decrease game number by 1", this)) {
    setObjectName("Statistics");
    setWindowTitle(QString::fromStdString(content_.Caption));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    history_->fitToRows();
    connect(history_, &HistoryTable::gameNumberClicked, numberBox_, &GameNumberBox::setNumber);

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
    connect(clear, &QPushButton::clicked, this, &StatisticsDialog::clear);
    auto* play = new QPushButton(this);
    play->setObjectName("cmdPlay");
    const auto showCaption = [this, play] { play->setText(QString::fromStdString(box_.playCaption())); };
    connect(numberBox_, &GameNumberBox::numberChanged, this, showCaption);
    connect(play, &QPushButton::clicked, this, &StatisticsDialog::play);
    showCaption();
    numberBox_->setVisible(numberBox == NumberBox::Shown);
    play->setVisible(numberBox == NumberBox::Shown);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(clear);
    buttons->addStretch();
    buttons->addWidget(numberBox_);
    buttons->addWidget(play);

    auto* layout = new QGridLayout(this);
    layout->addLayout(lists, 0, 0);
    layout->addLayout(buttons, 0, 1);
    layout->setHorizontalSpacing(16);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QPushButton* StatisticsDialog::button(const QString& objectName) const {
    return findChild<QPushButton*>(objectName);
}

void StatisticsDialog::play() {
    played_ = ui_logic::ChooseNumberToPlay(box_);
    if (played_) accept();
}

void StatisticsDialog::clear() {
    if (!ui_logic::ClearStatistics(game_)) return;
    content_ = ui_logic::LoadStatistics(game_, ShortDate);
    summary_->setLines(content_.Summary);
    history_->fill();
    history_->fitToRows();
}

std::optional<std::int32_t> QtStatisticsWindow::showStatistics(ports::StatisticsNumberBox numberBox) {
    StatisticsDialog dialog(numberBox, QApplication::activeWindow());
    dialog.exec();
    return dialog.played();
}

}  // namespace ui

/*
 * Builds the statistics window for the current game index. The content is loaded once, and the
 * summary and history are laid out through the shared statistics frame, optionally with a number
 * box and Play button. Clicking a game number in the history puts it in the number box, and Clear
 * asks ui_logic to clear the statistics before reloading them. QtStatisticsWindow runs the window
 * modal and returns the number played, if any.
 */
#include "ui/statistics_dialog.h"

#include <QApplication>
#include <QPushButton>

#include "engine/game_state.h"
#include "ui/game_number_box.h"
#include "ui/history_table.h"
#include "ui/statistics_frame.h"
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
    // A clicked number goes through setNumber, whose numberChanged also refreshes the Play
    // caption.
    connect(history_, &HistoryTable::gameNumberClicked, numberBox_, &GameNumberBox::setNumber);

    const StatisticsFrame frame = FrameStatistics(*this, summary_, history_);
    connect(frame.clear, &QPushButton::clicked, this, &StatisticsDialog::clear);
    auto* play = new QPushButton(this);
    play->setObjectName("cmdPlay");
    const auto showCaption = [this, play] { play->setText(QString::fromStdString(box_.playCaption())); };
    connect(numberBox_, &GameNumberBox::numberChanged, this, showCaption);
    connect(play, &QPushButton::clicked, this, &StatisticsDialog::play);
    showCaption();
    // The number box and Play button are always built and wired; NumberBox only decides whether
    // they are visible.
    numberBox_->setVisible(numberBox == NumberBox::Shown);
    play->setVisible(numberBox == NumberBox::Shown);

    frame.buttons->addWidget(numberBox_);
    frame.buttons->addWidget(play);
}

QPushButton* StatisticsDialog::button(const QString& objectName) const {
    return findChild<QPushButton*>(objectName);
}

void StatisticsDialog::play() {
    // When ChooseNumberToPlay gives nothing, played_ stays empty and the window stays open.
    played_ = ui_logic::ChooseNumberToPlay(box_);
    if (played_) accept();
}

void StatisticsDialog::clear() {
    // When clearing is declined or fails, nothing is reloaded and the window keeps what it showed.
    if (!ui_logic::ClearStatistics(game_)) return;
    content_ = ui_logic::LoadStatistics(game_, ShortDate);
    summary_->setLines(content_.Summary);
    // The history is refilled and then resized to its rows, after content_ has been reloaded.
    history_->fill();
    history_->fitToRows();
}

std::optional<std::int32_t> QtStatisticsWindow::showStatistics(ports::StatisticsNumberBox numberBox) {
    StatisticsDialog dialog(numberBox, QApplication::activeWindow());
    dialog.exec();
    return dialog.played();
}

}  // namespace ui

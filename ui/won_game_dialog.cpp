/*
 * Builds the won-game window from ui_logic::LoadWonGame: statistics with a clickable history on
 * the left, the choice buttons and a game-number box with its Play button on the right. Every way
 * out goes through finish, which stops the card timer, stores the choice and ends the dialog with
 * it as the result code; QtWonGameWindow::show runs the dialog modally and returns that choice.
 */
#include "ui/won_game_dialog.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/game_number_box.h"
#include "ui/history_table.h"
#include "ui/summary_list.h"

namespace ui {
namespace {

constexpr int kHistoryMaxHeight = 3135 / 15;  // pixels

struct ChoiceButton {
    const char* objectName;
    const char* caption;
    ports::WonGameResult choice;
};
constexpr ChoiceButton kChoices[] = {
    {"cmdNewGame", "&New Game", ports::WonGameResult::NewGame},
    {"cmdRestart", "&ReStart Game", ports::WonGameResult::Restart},
    {"cmdSelectGame", "&Select Game", ports::WonGameResult::SelectGame},
    {"cmdExit", "E&xit", ports::WonGameResult::Exit},
};

}  // namespace

// content_ is declared before box_ and box_ before numberBox_, so each is built from the one
// before it.
WonGameDialog::WonGameDialog(QWidget* parent)
    : QDialog(parent),
      content_(ui_logic::LoadWonGame(ShortDate)),
      box_(content_.GameNumber),
      numberBox_(new GameNumberBox(box_, "Decrease game number by 1", this)) {
    setObjectName("frmWonGame");
    setWindowTitle(QString::fromStdString(content_.Caption));
    // No close box: the player leaves by one of the buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    auto* label = new QLabel(QString::fromStdString(content_.StatisticsLabel), this);
    QFont labelFont = label->font();
    labelFont.setBold(true);
    label->setFont(labelFont);
    auto* history = new HistoryTable(content_.History, true, this);
    history->fitToRows(kHistoryMaxHeight);
    // Clicking a game number in the history puts it in the number box.
    connect(history, &HistoryTable::gameNumberClicked, numberBox_, &GameNumberBox::setNumber);

    auto* statistics = new QVBoxLayout;
    statistics->addWidget(label);
    statistics->addWidget(new SummaryList(content_.Summary, this));
    statistics->addWidget(history, 0, Qt::AlignLeft);
    statistics->addStretch();

    auto* choices = new QVBoxLayout;
    for (const ChoiceButton& c : kChoices) {
        auto* button = new QPushButton(c.caption, this);
        button->setObjectName(c.objectName);
        connect(button, &QPushButton::clicked, this, [this, choice = c.choice] { finish(choice); });
        choices->addWidget(button);
    }
    // Restart is the default button, the same choice that reject gives for Escape.
    button("cmdRestart")->setDefault(true);
    choices->addStretch();
    auto* play = new QPushButton(this);
    play->setObjectName("cmdPlay");
    choices->addWidget(numberBox_);
    choices->addWidget(play);
    // The Play caption follows the box's number: it is set once here and again at each
    // numberChanged.
    const auto showCaption = [this, play] { play->setText(QString::fromStdString(box_.playCaption())); };
    connect(numberBox_, &GameNumberBox::numberChanged, this, showCaption);
    connect(play, &QPushButton::clicked, this, [this] {
        // When the box gives no choice, the window stays open.
        if (const auto choice = ui_logic::PlayNumberFromBox(box_)) finish(*choice);
    });
    showCaption();

    auto* layout = new QGridLayout(this);
    layout->addLayout(statistics, 0, 0);
    layout->addLayout(choices, 0, 1);
    layout->setHorizontalSpacing(16);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    cardTimer_.setInterval(ui_logic::RandomCardShow::kIntervalMilliseconds);
    // Each tick draws one more card; the timer runs until finish stops it.
    connect(&cardTimer_, &QTimer::timeout, this, [this] { cards_.DrawNext(); });
    cardTimer_.start();
}

QPushButton* WonGameDialog::button(const QString& objectName) const {
    return findChild<QPushButton*>(objectName);
}

void WonGameDialog::reject() { finish(ports::WonGameResult::Restart); }

void WonGameDialog::finish(ports::WonGameResult choice) {
    cardTimer_.stop();
    choice_ = choice;
    // The choice doubles as the result code of exec.
    done(static_cast<int>(choice));
}

ports::WonGameResult QtWonGameWindow::show() {
    // The active window, possibly null, is the parent; exec blocks until the dialog ends, and the
    // stored choice is returned, Exit if none was stored.
    WonGameDialog dialog(QApplication::activeWindow());
    dialog.exec();
    return dialog.choice();
}

}  // namespace ui

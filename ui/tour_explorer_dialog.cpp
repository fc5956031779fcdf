/*
 * Shows a tours::TourExplorer in a fixed-size window and passes each of the player's clicks back
 * to it. A tour-list row change, Create, Edit and Delete all go to the explorer first and then to
 * showTours, which rebuilds both lists, the button captions and the enabled states from the
 * explorer's current answers; the window keeps no tour state of its own. Buttons are found again
 * by object name, so each button is named as it is added.
 */
#include "ui/tour_explorer_dialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "ui/game_number_box.h"

namespace ui {
namespace {

constexpr int kListWidth = 180;
constexpr int kListHeight = 260;

// Both lists get the same fixed size; with the layout's fixed size constraint below, the window
// keeps one size whatever the lists hold.
QListWidget* list(const char* name, QWidget* parent) {
    auto* created = new QListWidget(parent);
    created->setObjectName(name);
    created->setFixedSize(kListWidth, kListHeight);
    return created;
}

QString text(const std::string& caption) { return QString::fromStdString(caption); }

}  // namespace

// explorer_ is declared before the widgets, so it already exists when numberBox_ is built from its
// number box.
TourExplorerDialog::TourExplorerDialog(QWidget* parent)
    : QDialog(parent),
      lstTours_(list("lstTours", this)),
      gamesHeading_(new QLabel(this)),
      lstGames_(list("lstGames", this)),
      numberBox_(new GameNumberBox(explorer_.numberBox(), "Decrease game number by 1", this)) {
    setObjectName("frmTourMain");
    setWindowTitle(tours::TourExplorer::kCaption);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    gamesHeading_->setObjectName("lblGames");
    // The games list only displays the selected tour's games: it takes neither selection nor
    // focus.
    lstGames_->setSelectionMode(QAbstractItemView::NoSelection);
    lstGames_->setFocusPolicy(Qt::NoFocus);
    // A new row is told to the explorer, which may change the captions and the games shown, hence
    // the full refresh.
    connect(lstTours_, &QListWidget::currentRowChanged, this, [this](int row) {
        explorer_.select(row);
        showTours();
    });

    auto* tourColumn = new QVBoxLayout;
    tourColumn->addWidget(new QLabel(tours::TourExplorer::kToursHeading, this));
    tourColumn->addWidget(lstTours_);
    auto* gameColumn = new QVBoxLayout;
    gameColumn->addWidget(gamesHeading_);
    gameColumn->addWidget(lstGames_);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(addButton("cmdPlay", &TourExplorerDialog::play));
    buttons->addWidget(numberBox_);
    buttons->addSpacing(12);
    buttons->addWidget(addButton("cmdCreate", &TourExplorerDialog::create));
    buttons->addWidget(addButton("cmdEdit", &TourExplorerDialog::edit));
    buttons->addWidget(addButton("cmdDelete", &TourExplorerDialog::remove));
    buttons->addWidget(addButton("cmdStatistics", &TourExplorerDialog::statistics));
    buttons->addStretch();
    buttons->addWidget(addButton("cmdClose", &QDialog::reject));
    // Play, Edit, Delete and Statistics get their captions from the explorer in showTours; only
    // Create and Close have fixed captions.
    button("cmdCreate")->setText("&Create New Tour");
    button("cmdClose")->setText("&Close");
    button("cmdPlay")->setDefault(true);

    auto* layout = new QGridLayout(this);
    layout->addLayout(tourColumn, 0, 0);
    layout->addLayout(gameColumn, 0, 1);
    layout->addLayout(buttons, 0, 2);
    layout->setHorizontalSpacing(12);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    showTours();
}

QPushButton* TourExplorerDialog::button(const QString& objectName) const {
    // Returns null for a name no button has; the names used in this file are all set in the
    // constructor.
    return findChild<QPushButton*>(objectName);
}

QPushButton* TourExplorerDialog::addButton(const char* objectName, void (TourExplorerDialog::*press)()) {
    auto* created = new QPushButton(this);
    created->setObjectName(objectName);
    connect(created, &QPushButton::clicked, this, press);
    return created;
}

void TourExplorerDialog::showTours() {
    {
        // Without the blocker, clear would report row -1 and setCurrentRow the restored row, each
        // calling select and showTours again from inside this refresh.
        const QSignalBlocker quiet(lstTours_);
        lstTours_->clear();
        for (const std::string& tour : explorer_.tours()) lstTours_->addItem(text(tour));
        lstTours_->setCurrentRow(explorer_.selected());
    }
    button("cmdPlay")->setText(text(explorer_.playCaption()));
    button("cmdEdit")->setText(text(explorer_.editCaption()));
    button("cmdDelete")->setText(text(explorer_.deleteCaption()));
    button("cmdStatistics")->setText(text(explorer_.statisticsCaption()));
    // Statistics follows canPlay, while Edit and Delete follow canChange.
    button("cmdPlay")->setEnabled(explorer_.canPlay());
    button("cmdStatistics")->setEnabled(explorer_.canPlay());
    button("cmdEdit")->setEnabled(explorer_.canChange());
    button("cmdDelete")->setEnabled(explorer_.canChange());
    gamesHeading_->setText(text(explorer_.gamesHeading()));
    lstGames_->clear();
    for (const std::string& game : explorer_.games()) lstGames_->addItem(text(game));
}

void TourExplorerDialog::play() {
    // The dialog closes only when the explorer reports that a tour began; otherwise it stays open
    // as it is.
    if (explorer_.play()) accept();
}

void TourExplorerDialog::create() {
    explorer_.create();
    showTours();
}

void TourExplorerDialog::edit() {
    explorer_.edit();
    showTours();
}

void TourExplorerDialog::remove() {
    explorer_.remove();
    showTours();
}

// Showing statistics changes nothing in this window, so no refresh follows.
void TourExplorerDialog::statistics() { explorer_.statistics(); }

}  // namespace ui

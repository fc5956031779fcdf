#pragma once
// frmTourMain, the tour explorer: the player's tours, the games of the one selected, and the
// buttons that play, create, edit, delete it and show its statistics. It shows a
// tours::TourExplorer and closes itself when a tour begins.

#include <QDialog>

#include "tours/tour_explorer.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace ui {

class GameNumberBox;

class TourExplorerDialog final : public QDialog {
    Q_OBJECT

public:
    explicit TourExplorerDialog(QWidget* parent = nullptr);

    QListWidget* tourList() const { return lstTours_; }
    QListWidget* gameList() const { return lstGames_; }
    GameNumberBox* numberBox() const { return numberBox_; }
    // "cmdPlay", "cmdCreate", "cmdEdit", "cmdDelete", "cmdStatistics" and "cmdClose".
    QPushButton* button(const QString& objectName) const;

private:
    QPushButton* addButton(const char* objectName, void (TourExplorerDialog::*press)());
    // Shows the explorer as it is now: its tours, the selected one's games and the captions.
    void showTours();
    void play();
    void create();
    void edit();
    void remove();
    void statistics();

    tours::TourExplorer explorer_;
    QListWidget* lstTours_;
    QLabel* gamesHeading_;
    QListWidget* lstGames_;
    GameNumberBox* numberBox_;
};

}  // namespace ui

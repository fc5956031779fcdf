#pragma once
// frmTourCon, the tour-edit window: a click on a game of the catalogue adds it to the tour, a
// click on one of the tour's games takes it out; "&Ok" stores the tour. It shows a
// tours::TourEditor.

#include <QDialog>

#include "tours/tour_editor.h"

class QListWidget;

namespace ui {

class TourEditDialog final : public QDialog {
    Q_OBJECT

public:
    TourEditDialog(tours::TourEditor& editor, QWidget* parent = nullptr);

    QListWidget* catalogueList() const { return catalogue_; }
    QListWidget* tourList() const { return games_; }

private:
    void showGames();

    tours::TourEditor& editor_;
    QListWidget* catalogue_;
    QListWidget* games_;
};

}  // namespace ui

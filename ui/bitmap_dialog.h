#pragma once
// frmBitmap, the picture chooser of the Backgrounds page: the 46 pictures, or a file of the
// player's, for one game or for every game. What it stores is ui_logic::BitmapChooser.

#include <QDialog>

#include "ui/logic/backgrounds_page.h"

class QLabel;
class QListWidget;

namespace ui {

class BitmapDialog final : public QDialog {
    Q_OBJECT

public:
    // For a game, or ui_logic::kAllGames.
    BitmapDialog(int target, QWidget* parent = nullptr);

    QListWidget* pictureList() const { return lstBitmaps_; }

private:
    void showChoice();

    ui_logic::BitmapChooser chooser_;
    QListWidget* lstBitmaps_;
    QLabel* preview_;
    QLabel* path_;
};

}  // namespace ui

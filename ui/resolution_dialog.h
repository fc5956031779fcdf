#pragma once
// frmRes, the "Screen Resolution Changer": the display modes to choose from, the current
// resolution, and the button that changes to the chosen one.

#include <QDialog>

#include "ui/logic/screen_resolution.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace ui {

class ResolutionDialog final : public QDialog {
    Q_OBJECT

public:
    explicit ResolutionDialog(QWidget* parent = nullptr);

    QListWidget* modeList() const { return lstRes_; }
    QLabel* label() const { return lblRes_; }
    QPushButton* changeButton() const { return cmdChange_; }
    QPushButton* cancelButton() const { return cmdCancel_; }

private:
    void showForm();
    void change();
    // Returns once the screen has the size the display was switched to, or soon after.
    static void waitForScreen(int width, int height);

    ui_logic::ResolutionForm form_;
    QLabel* lblRes_;
    QListWidget* lstRes_;
    QPushButton* cmdChange_;
    QPushButton* cmdCancel_;
};

// Lets the screen-size check of designed games open the window.
void InstallResolutionChanger();

}  // namespace ui

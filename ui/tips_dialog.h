#pragma once
// frmTip, the tips window: one tip at a time, the next on request, and the choice of seeing the
// window each time Pellmara starts. What it shows and stores is the TipsForm's to decide.

#include <QDialog>

#include "ui/logic/tips.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace ui {

class TipsDialog final : public QDialog {
    Q_OBJECT

public:
    explicit TipsDialog(QWidget* parent = nullptr);

    // Shows the window until it is closed; nothing when the tips cannot be read.
    int exec() override;
    void done(int result) override;

    QLabel* tipBox() const { return tip_; }
    QCheckBox* showAtStartBox() const { return chkShow_; }
    QPushButton* nextButton() const { return cmdNext_; }
    QPushButton* closeButton() const { return cmdClose_; }

private:
    ui_logic::TipsForm form_;
    QLabel* tip_;
    QCheckBox* chkShow_;
    QPushButton* cmdNext_;
    QPushButton* cmdClose_;
};

}  // namespace ui

#pragma once
// frmHelp, the help centre: the way into the help file, the tips and the about window, and the
// choice of seeing it each time Pellmara starts. What its entries do is the HelpCentre's to decide.

#include <QDialog>

#include <array>

#include "ui/logic/help_centre.h"

class QCheckBox;
class QPushButton;

namespace ui {

class HelpCentreDialog final : public QDialog {
    Q_OBJECT

public:
    explicit HelpCentreDialog(QWidget* parent = nullptr);

    // However the window closes, the check box is stored and the about window follows "About".
    void done(int result) override;

    QPushButton* entryButton(ui_logic::HelpCentreEntry entry) const {
        return entries_[static_cast<std::size_t>(entry)];
    }
    QCheckBox* showAtStartBox() const { return chkShow_; }

private:
    void choose(ui_logic::HelpCentreEntry entry);

    ui_logic::HelpCentre form_;
    std::array<QPushButton*, ui_logic::kHelpCentreEntryCount> entries_{};
    QCheckBox* chkShow_;
};

// Shows the help centre modally over the window.
void ShowHelpCentre(QWidget* parent);

}  // namespace ui

#pragma once
// frmWizard: the five steps in which the player names a game of his own and chooses its rules.
// Finish saves the game and opens it; Delete Game removes the game chosen. What is enabled and
// chosen is the form's to decide; this window shows it.

#include <QDialog>

#include <vector>

#include "wizard/wizard_form.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;
class QStackedWidget;

namespace ui {

class WizardDialog final : public QDialog {
    Q_OBJECT

public:
    explicit WizardDialog(QWidget* parent = nullptr);

    int step() const;
    QComboBox* nameBox() const { return cboNames_; }
    QPushButton* navButton(wizard::NavButton button) const { return cmdNav_[static_cast<std::size_t>(button)]; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildStep(int step);
    QWidget* buildNameRow();
    QGroupBox* buildOptions(std::size_t list);
    QWidget* buildNavigation();

    // Runs the player's action on the form, then shows what it decided.
    template <class Action>
    void act(Action action) {
        action(form_);
        showForm();
    }
    void showForm();
    void showNames();
    void finish();

    wizard::WizardForm form_;
    QStackedWidget* steps_ = nullptr;
    QComboBox* cboNames_ = nullptr;
    QPushButton* cmdDelete_ = nullptr;
    std::vector<QGroupBox*> frames_;        // as wizard::OptionLists()
    std::vector<QButtonGroup*> options_;    // as wizard::OptionLists()
    QComboBox* comGroups_ = nullptr;
    QCheckBox* chkBaseDealt_ = nullptr;
    std::array<QPushButton*, wizard::kNavCaptions.size()> cmdNav_{};
};

}  // namespace ui

#pragma once
// frmOptions, the options dialog: a page list on the left and the pages stacked beside it. What
// it shows and stores is ui_logic::OptionsForm; this class only shows it.

#include <QDialog>

#include <array>
#include <vector>

#include "ui/logic/options_form.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSlider;
class QStackedWidget;
class QVBoxLayout;

namespace ui {

class OptionsDialog final : public QDialog {
    Q_OBJECT

public:
    explicit OptionsDialog(QWidget* parent = nullptr);

    ui_logic::OptionsForm& form() { return form_; }

    // OK stores the settings; every other way out keeps them as they were.
    void done(int result) override;

private:
    QWidget* buildPage(int page);
    void buildAutoPlayPage(QVBoxLayout* page);
    void buildStatisticsPage(QVBoxLayout* page);
    void buildCardsPage(QVBoxLayout* page);
    void buildPlayersPage(QVBoxLayout* page);
    void buildBackgroundsPage(QVBoxLayout* page);
    void addCheckBoxes(int page, QVBoxLayout* layout);
    void addButtons(int page, QVBoxLayout* layout);
    // Runs a command of the form, then shows what it changed.
    template <class Command>
    void act(Command command);
    void showControls();
    void showBackground();
    void chooseBitmap();

    ui_logic::OptionsForm form_;
    QListWidget* lstOptions_ = nullptr;
    QStackedWidget* fraOpt_ = nullptr;
    std::array<QCheckBox*, ui_logic::kCheckBoxes.size()> checkBoxes_{};
    std::array<QSlider*, ui_logic::kSliders.size()> sliders_{};
    std::array<QRadioButton*, ui_logic::kCardSizeChoices.size()> optCardSize_{};
    QComboBox* dates_ = nullptr;
    QComboBox* cardSets_ = nullptr;
    QPushButton* matchStats_ = nullptr;
    QListWidget* lstPlayers_ = nullptr;
    QPushButton* delete_ = nullptr;
    QListWidget* lstGames_ = nullptr;
    QLabel* backgroundCaption_ = nullptr;
    QLabel* preview_ = nullptr;
    QPushButton* colourButton_ = nullptr;
    QPushButton* bitmapButton_ = nullptr;
    QCheckBox* fade_ = nullptr;
};

}  // namespace ui

/*
 * Shows the modal Select Game window over a SelectGameBox. The number box edits the box's number,
 * the Play caption follows every change of it, and Play asks the box to play.
 * QtSelectGameWindow::choose runs the dialog and returns the number played, or nothing if the
 * window was closed any other way.
 */
#include "ui/select_game_dialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "control/select_game_box.h"
#include "ui/dialog_frame.h"
#include "ui/game_number_box.h"

namespace ui {

SelectGameDialog::SelectGameDialog(control::SelectGameBox& box, QWidget* parent)
    : QDialog(parent, kDialogFlags), box_(box), numberBox_(new GameNumberBox(box, "decrease game number by 1", this)) {
    setWindowTitle(control::SelectGameBox::kCaption);

    auto* buttons = new QDialogButtonBox(this);
    // The Play button starts without text; showCaption below fills it from the box.
    play_ = buttons->addButton(QString(), QDialogButtonBox::AcceptRole);
    play_->setDefault(true);
    buttons->addButton("&Cancel", QDialogButtonBox::RejectRole);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(control::SelectGameBox::kPrompt, this));
    layout->addWidget(numberBox_);
    layout->addSpacing(6);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    const auto showCaption = [this] { play_->setText(QString::fromStdString(box_.playCaption())); };
    connect(numberBox_, &GameNumberBox::numberChanged, this, showCaption);
    // Play decides itself whether the window closes.
    connect(play_, &QPushButton::clicked, this, &SelectGameDialog::play);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    showCaption();
    // With the text selected, the first key the player types replaces the whole number.
    numberBox_->textBox()->setFocus();
    numberBox_->textBox()->selectAll();
}

void SelectGameDialog::play() {
    // When box_.play() gives nothing, played_ stays empty and the window stays open for another
    // number.
    played_ = box_.play();
    if (played_) accept();
}

std::optional<std::int32_t> QtSelectGameWindow::choose(control::SelectGameBox& box) {
    SelectGameDialog dialog(box, QApplication::activeWindow());
    dialog.exec();
    // Empty after Cancel or closing by the title bar, since only play sets played_.
    return dialog.played();
}

}  // namespace ui

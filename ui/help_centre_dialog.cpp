/*
 * Shows the help centre as a modal dialog: a green panel of link-like entry buttons, a default
 * Play button and a show-at-start checkbox. Each click goes to form_.Choose, which decides whether
 * the dialog closes, and the clicked entry is restyled from form_.Clicked. When the dialog ends,
 * however it ends, form_.Close receives the checkbox's state.
 */
#include "ui/help_centre_dialog.h"

#include <QCheckBox>
#include <QColor>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/dialog_frame.h"

namespace ui {
namespace {

using ui_logic::HelpCentreEntry;

// The entries read as links on the panel; a clicked one takes the colour of visited links.
QString entryStyle(bool clicked) {
    // Unclicked entries are white; clicked ones take ui_logic::kClickedEntryColour, read as a
    // QRgb.
    const QColor colour = clicked ? QColor::fromRgb(static_cast<QRgb>(ui_logic::kClickedEntryColour)) : QColor(Qt::white);
    return QStringLiteral("QPushButton { color: %1; font-size: 13pt; text-align: left; border: none; padding: 3px 6px; }"
                          "QPushButton:hover { text-decoration: underline; }")
        .arg(colour.name());
}

}  // namespace

HelpCentreDialog::HelpCentreDialog(QWidget* parent)
    : QDialog(parent, kDialogFlags), chkShow_(new QCheckBox(ui_logic::kShowAtStartCaption, this)) {
    setObjectName("frmHelp");
    setWindowTitle(ui_logic::kHelpCentreCaption);

    auto* panel = new QFrame(this);
    panel->setObjectName("picHelp");
    panel->setStyleSheet(
        "#picHelp { border-radius: 8px;"
        " background: qradialgradient(cx:0.5, cy:0.4, radius:0.9, stop:0 #3f8a47, stop:1 #1c5424); }"
        "#picHelp QLabel { color: white; }");
    auto* entries = new QVBoxLayout(panel);
    entries->setContentsMargins(24, 16, 24, 16);
    entries->addWidget(new QLabel(QStringLiteral("<h2>%1</h2>").arg(ui_logic::kHelpCentreCaption), panel));
    // entries_ is indexed by the entry's enum value, so slot i holds the button for entry i; Play
    // is skipped here and filled in below.
    for (int i = 0; i < ui_logic::kHelpCentreEntryCount; ++i) {
        const auto entry = static_cast<HelpCentreEntry>(i);
        if (entry == HelpCentreEntry::Play) continue;  // a button of its own, below
        auto* button = new QPushButton(ui_logic::HelpCentreCaption(entry), panel);
        button->setFlat(true);
        button->setCursor(Qt::PointingHandCursor);
        button->setStyleSheet(entryStyle(false));
        entries->addWidget(button);
        entries_[static_cast<std::size_t>(i)] = button;
    }

    auto* play = new QPushButton(ui_logic::HelpCentreCaption(HelpCentreEntry::Play), this);
    play->setDefault(true);
    entries_[static_cast<std::size_t>(HelpCentreEntry::Play)] = play;
    // This runs after Play is stored, so each index from 0 to kHelpCentreEntryCount-1 has a
    // button; the lambda captures i by value.
    for (int i = 0; i < ui_logic::kHelpCentreEntryCount; ++i)
        connect(entries_[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
                [this, i] { choose(static_cast<HelpCentreEntry>(i)); });

    chkShow_->setObjectName("chkShowAtStart");
    // The checkbox starts from the form's stored setting.
    chkShow_->setChecked(form_.ShowAtStart());
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(chkShow_);
    bottom->addStretch();
    bottom->addWidget(play);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(panel);
    layout->addLayout(bottom);
    // The dialog takes its layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void HelpCentreDialog::choose(HelpCentreEntry entry) {
    const bool closes = form_.Choose(entry);
    // Play keeps its normal button look; only the link-like entries are restyled.
    if (entry != HelpCentreEntry::Play) entryButton(entry)->setStyleSheet(entryStyle(form_.Clicked(entry)));
    if (closes) accept();
}

// Both accept and reject end here, so the checkbox reaches form_ whichever way the dialog closes.
void HelpCentreDialog::done(int result) {
    QDialog::done(result);
    form_.Close(chkShow_->isChecked());
}

// The dialog lives on the stack and is destroyed once exec returns.
void ShowHelpCentre(QWidget* parent) { HelpCentreDialog(parent).exec(); }

}  // namespace ui

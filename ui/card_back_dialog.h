#pragma once
// frmCardBack, the card-back chooser: the backs of the current card set in a window of 90% of
// the screen, the chosen one boxed; a click chooses, closing stores. What it does is
// ui_logic::CardBackChooser; this class shows the platform window the backs are dealt into.

#include <QDialog>

#include <memory>

#include "platform/graphics.h"
#include "ui/logic/card_back_chooser.h"

class QPushButton;

namespace ui {

class CardBackDialog final : public QDialog {
    Q_OBJECT

public:
    explicit CardBackDialog(QWidget* parent = nullptr);
    ~CardBackDialog() override;
    CardBackDialog(const CardBackDialog&) = delete;
    CardBackDialog& operator=(const CardBackDialog&) = delete;

    const ui_logic::CardBackChooser& chooser() const { return *chooser_; }
    // Where the backs are shown.
    QWidget* backs() const { return backs_; }

    // However the window closes, the choice is stored.
    void done(int result) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    platform::WindowHandle window_;
    QWidget* backs_;
    std::unique_ptr<ui_logic::CardBackChooser> chooser_;
    QPushButton* close_;
};

}  // namespace ui

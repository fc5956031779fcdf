/*
 * Opens Qt's colour dialog on the current background colour, converting between the toolkit's
 * colour and the stored value.
 */
#include "ui/colour_dialog.h"

#include <QApplication>
#include <QColorDialog>

#include "ui/logic/backgrounds.h"

namespace ui {

QColor toQColor(std::int32_t colour) { return QColor::fromRgb(ui_logic::ColourPixel(colour)); }

// Red 0x12, green 0x34 and blue 0x56 pack to 0x563412.
std::int32_t fromQColor(const QColor& colour) { return colour.red() | colour.green() << 8 | colour.blue() << 16; }

std::optional<std::int32_t> QtColourDialog::choose(std::int32_t current) {
    const QColor chosen = QColorDialog::getColor(toQColor(current), QApplication::activeWindow());
    // A cancelled dialog returns an invalid colour, which becomes no choice.
    if (!chosen.isValid()) return std::nullopt;
    return fromQColor(chosen);
}

}  // namespace ui

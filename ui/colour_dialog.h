#pragma once
// The Backgrounds page's colour dialog, on the toolkit's own, and the meeting of the two colour
// orders: backgrounds keep 0x00BBGGRR, the toolkit red, green and blue.

#include <QColor>

#include "ui/logic/ports/colour_dialog.h"

namespace ui {

QColor toQColor(std::int32_t colour);
std::int32_t fromQColor(const QColor& colour);

class QtColourDialog final : public ports::ColourDialog {
public:
    std::optional<std::int32_t> choose(std::int32_t current) override;
};

}  // namespace ui

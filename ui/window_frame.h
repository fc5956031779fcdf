#pragma once
// Where a top-level window stands and how large its inside is, as its placement is stored.
// The window manager's frame is known only once the window is shown, so the stored size is
// the inside: what is restored is then exactly what was stored.

#include <QWidget>

#include "engine/ports/game_window.h"

namespace ui {

inline ports::WindowFrame placementOf(const QWidget& window) {
    return {window.x(), window.y(), window.width(), window.height()};
}

inline void place(QWidget& window, const ports::WindowFrame& frame) {
    window.resize(frame.width, frame.height);
    window.move(frame.left, frame.top);
}

}  // namespace ui

#pragma once
// How dialogs are framed: a title and a close box, never a minimise or a maximise button, whatever
// a window manager would give a window of no parent; and wide enough for their titles.

#include <QApplication>
#include <QFontMetrics>
#include <QString>
#include <QWidget>

namespace ui {

inline constexpr Qt::WindowFlags kFrameHints =
    Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
inline constexpr Qt::WindowFlags kDialogFlags = Qt::Dialog | kFrameHints;

// The width a window needs for its whole title to show: the title in a bold face, beside the
// window manager's icon and buttons.
inline int TitleWidth(const QString& title) {
    constexpr int kFrameButtons = 160;
    QFont font = QApplication::font();
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(title) + kFrameButtons;
}

}  // namespace ui

/*
 * Copies the text to the desktop clipboard, converting it from std::string.
 */
#include "ui/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace ui {

void QtClipboard::setText(const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

}  // namespace ui

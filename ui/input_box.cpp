/*
 * Asks for one line of text in a Qt input dialog over the active window, giving nothing when it is
 * cancelled.
 */
#include "ui/input_box.h"

#include <QApplication>
#include <QInputDialog>
#include <QString>

#include <algorithm>

#include "ui/dialog_frame.h"

namespace ui {

std::optional<std::string> QtInputBox::ask(const std::string& prompt, const std::string& title) {
    QInputDialog box(QApplication::activeWindow(), kDialogFlags);
    box.setWindowTitle(QString::fromStdString(title));
    box.setLabelText(QString::fromStdString(prompt));
    box.setInputMode(QInputDialog::TextInput);
    // Widened so the whole title fits, never narrower than the dialog's own size hint.
    box.resize(std::max(box.sizeHint().width(), TitleWidth(box.windowTitle())), box.sizeHint().height());
    if (box.exec() != QDialog::Accepted) return std::nullopt;
    return box.textValue().toStdString();
}

}  // namespace ui

#include "ui/input_box.h"

#include <QInputDialog>
#include <QString>

namespace ui {

std::string QtInputBox::ask(const std::string& prompt, const std::string& title) {
    bool accepted = false;
    const QString text = QInputDialog::getText(nullptr, QString::fromStdString(title), QString::fromStdString(prompt),
                                               QLineEdit::Normal, QString(), &accepted);
    return accepted ? text.toStdString() : std::string();
}

}  // namespace ui

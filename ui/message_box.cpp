#include "ui/message_box.h"

#include <QMessageBox>
#include <QString>

namespace ui {

namespace {

QMessageBox::Icon iconOf(ports::Icon icon) {
    switch (icon) {
        case ports::Icon::Question: return QMessageBox::Question;
        case ports::Icon::Warning: return QMessageBox::Warning;
        case ports::Icon::Critical: return QMessageBox::Critical;
        case ports::Icon::None: break;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

ports::Answer QtMessageBox::show(const std::string& text, const std::string& title, ports::Buttons buttons,
                                 ports::Icon icon) {
    QMessageBox::StandardButtons choices = QMessageBox::Ok;
    switch (buttons) {
        case ports::Buttons::Ok: choices = QMessageBox::Ok; break;
        case ports::Buttons::OkCancel: choices = QMessageBox::Ok | QMessageBox::Cancel; break;
        case ports::Buttons::YesNo: choices = QMessageBox::Yes | QMessageBox::No; break;
        case ports::Buttons::YesNoCancel: choices = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel; break;
    }
    QMessageBox box(iconOf(icon), QString::fromStdString(title), QString::fromStdString(text), choices);
    switch (box.exec()) {
        case QMessageBox::Cancel: return ports::Answer::Cancel;
        case QMessageBox::Yes: return ports::Answer::Yes;
        case QMessageBox::No: return ports::Answer::No;
        default: return ports::Answer::Ok;
    }
}

}  // namespace ui

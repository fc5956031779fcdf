/*
 * Shows a modal message box for the logic's message-box port. It turns the port's button set and
 * icon into the toolkit's, widens the box so the whole title fits, runs the box, and turns the
 * button pressed back into a port answer.
 */
#include "ui/message_box.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <QString>

#include "ui/dialog_frame.h"

namespace ui {

namespace {

// None, and any value outside the listed enumerators, falls out of the switch to NoIcon.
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
    // Starts as Ok, so a value outside the four button sets still gives a box with a single OK
    // button.
    QMessageBox::StandardButtons choices = QMessageBox::Ok;
    switch (buttons) {
        case ports::Buttons::Ok: choices = QMessageBox::Ok; break;
        case ports::Buttons::OkCancel: choices = QMessageBox::Ok | QMessageBox::Cancel; break;
        case ports::Buttons::YesNo: choices = QMessageBox::Yes | QMessageBox::No; break;
        case ports::Buttons::YesNoCancel: choices = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel; break;
    }
    // With no active window the parent is null and the box stands on its own.
    QMessageBox box(iconOf(icon), QString::fromStdString(title), QString::fromStdString(text), choices,
                    QApplication::activeWindow(), kDialogFlags);
    // The box sizes itself to its layout: a row as wide as the title keeps the title whole.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(TitleWidth(box.windowTitle()), 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    // Cancel, Yes and No map to their own answers; Ok and any other result map to Ok.
    switch (box.exec()) {
        case QMessageBox::Cancel: return ports::Answer::Cancel;
        case QMessageBox::Yes: return ports::Answer::Yes;
        case QMessageBox::No: return ports::Answer::No;
        default: return ports::Answer::Ok;
    }
}

}  // namespace ui

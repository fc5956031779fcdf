/*
 * Shows a designed game's properties, read only, in a two-column table with no headers, scroll
 * bars, selection or focus, sized to hold every row. QtGamePropertiesWindow builds one dialog per
 * call and runs it modally until Ok, Return or Escape closes it. F1 opens the help page on
 * designed game rules.
 */
#include "ui/game_properties_dialog.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

#include "control/startup.h"
#include "engine/ports/help_file.h"

namespace ui {
namespace {

// Column widths are fixed twip values turned into pixels by integer division.
constexpr int kPropertyColumnWidth = 3500 / control::kTwipsPerPixel;
constexpr int kValueColumnWidth = 5000 / control::kTwipsPerPixel;

}  // namespace

GamePropertiesDialog::GamePropertiesDialog(const wizard::GamePropertiesContent& content, QWidget* parent)
    : QDialog(parent), grid_(new QTableWidget(this)), cmdOk_(new QPushButton("&Ok", this)) {
    setObjectName("GameProperties");
    setWindowTitle(QString::fromStdString(content.Caption));

    grid_->setColumnCount(2);
    // One table row per content row; an empty list leaves a grid only the frame's height.
    grid_->setRowCount(static_cast<int>(content.Rows.size()));
    for (int row = 0; row < grid_->rowCount(); ++row) {
        const wizard::PropertyRow& r = content.Rows[static_cast<std::size_t>(row)];
        WriteProperty(row, r.Property, r.Value);
    }
    grid_->horizontalHeader()->hide();
    grid_->verticalHeader()->hide();
    // Each row is the font's line height plus 6 pixels.
    grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 6);
    grid_->setColumnWidth(0, kPropertyColumnWidth);
    grid_->setColumnWidth(1, kValueColumnWidth);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionMode(QAbstractItemView::NoSelection);
    grid_->setFocusPolicy(Qt::NoFocus);
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Every row in sight: the grid is as large as its cells.
    const int frame = 2 * grid_->frameWidth();
    // The width is both columns plus the frame on both sides, and the height is the header's total
    // row length plus the frame, so nothing needs to scroll.
    grid_->setFixedSize(kPropertyColumnWidth + kValueColumnWidth + frame,
                        grid_->verticalHeader()->length() + frame);

    // "&Ok" is the default and the cancel button: Return and Escape both close the window.
    cmdOk_->setDefault(true);
    connect(cmdOk_, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOk_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid_);
    layout->addLayout(buttons);
    // The dialog takes the layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // F1 explains what the rows mean: the help file's page on designed games.
    connect(new QShortcut(Qt::Key_F1, this), &QShortcut::activated, this,
            [] { ports::helpFile().showTopic(help_topics::DesignedGameRules(0)); });
}

void GamePropertiesDialog::WriteProperty(int row, const std::string& property, const std::string& value) {
    // The table takes ownership of each new item.
    grid_->setItem(row, 0, new QTableWidgetItem(QString::fromStdString(property)));
    grid_->setItem(row, 1, new QTableWidgetItem(QString::fromStdString(value)));
}

void QtGamePropertiesWindow::showGameProperties(const wizard::GamePropertiesContent& content) {
    // The dialog is modal and lives on the stack, so the call returns once the window closes; the
    // active window, if any, is its parent.
    GamePropertiesDialog(content, QApplication::activeWindow()).exec();
}

}  // namespace ui

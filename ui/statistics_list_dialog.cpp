/*
 * Shows the all-games statistics list in a read-only table whose columns come from the list's
 * format string. Sorting and choosing a game are left to ui_logic::AllGamesList: header and cell
 * clicks go to its click method, and the table is refilled from its rows afterwards. The list is
 * opened in the constructor and closed in done, so it is held for as long as the window is up.
 */
#include "ui/statistics_list_dialog.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "ui/statistics_dialog.h"
#include "ui/submit_web_dialog.h"

namespace ui {
namespace {

// The total and the built-in games; the player's own games beyond them scroll.
constexpr int kMostVisibleRows = 17;
// Extra pixels added to each column beyond its width text, so the text does not touch the cell
// edges.
constexpr int kCellPadding = 12;

Qt::Alignment alignment(const ui_logic::GridColumn& column) {
    return (column.AlignRight ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

}  // namespace

// columns_ is declared before table_, so it is parsed first and its size can set the table's
// column count in this initialiser list.
StatisticsListDialog::StatisticsListDialog(QWidget* parent)
    : QDialog(parent),
      columns_(ui_logic::ParseFormatString(ui_logic::AllGamesList::kFormatString)),
      list_(ui_logic::OpenStatisticsList()),
      table_(new QTableWidget(0, static_cast<int>(columns_.size()), this)) {
    setObjectName("frmStatList");
    setWindowTitle(QString::fromStdString(ui_logic::AllGamesList::Caption()));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    buildTable();
    fill();
    // fitTable runs after fill because the table's height depends on the row count that fill sets.
    fitTable();

    auto* submit = new QPushButton("&Submit to Web...", this);
    submit->setObjectName("cmdSubmit");
    connect(submit, &QPushButton::clicked, this, [this] { SubmitWebDialog(this).exec(); });
    auto* close = new QPushButton("&Close", this);
    close->setObjectName("cmdClose");
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(new QLabel("Click on columns to sort.", this));
    buttons->addStretch();
    buttons->addWidget(submit);
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table_);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// vfaStat: each column as wide as its header in the format string says.
void StatisticsListDialog::buildTable() {
    table_->setObjectName("vfaStat");
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    table_->horizontalHeader()->setSectionsClickable(true);
    table_->horizontalHeader()->setHighlightSections(false);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setFocusPolicy(Qt::NoFocus);
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int c = 0; c < table_->columnCount(); ++c) {
        const ui_logic::GridColumn& column = columns_[static_cast<std::size_t>(c)];
        auto* header = new QTableWidgetItem(QString::fromStdString(column.Caption));
        header->setTextAlignment(alignment(column));
        table_->setHorizontalHeaderItem(c, header);
        const int textWidth = table_->fontMetrics().horizontalAdvance(QString::fromStdString(column.WidthText));
        table_->setColumnWidth(c, textWidth + kCellPadding);
    }
    // A header click is passed on as row -1, a row no cell has, so clicked handles both kinds of
    // click.
    connect(table_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) { clicked(-1, column); });
    connect(table_, &QTableWidget::cellClicked, this, &StatisticsListDialog::clicked);
}

void StatisticsListDialog::fitTable() {
    const int rows = table_->rowCount();
    int width = 2 * table_->frameWidth();
    for (int c = 0; c < table_->columnCount(); ++c) width += table_->columnWidth(c);
    // The scroll bar's width is added only when rows are hidden: with 25 rows the table shows 17
    // and gets the bar's width, and with 10 rows it shows all 10 and gets none.
    if (rows > kMostVisibleRows) width += table_->verticalScrollBar()->sizeHint().width();
    const int rowsHeight = std::min(rows, kMostVisibleRows) * table_->verticalHeader()->defaultSectionSize();
    table_->setFixedSize(width, table_->horizontalHeader()->sizeHint().height() + rowsHeight + 2 * table_->frameWidth());
}

void StatisticsListDialog::fill() {
    const auto& rows = list_.rows();
    // The total row stays where it is, whatever the sort: it looks apart.
    QFont totalFont = table_->font();
    totalFont.setBold(true);
    table_->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < table_->rowCount(); ++r) {
        const ui_logic::AllGamesList::Row& row = rows[static_cast<std::size_t>(r)];
        for (int c = 0; c < table_->columnCount(); ++c) {
            auto* cell = new QTableWidgetItem(QString::fromStdString(row.Cells[static_cast<std::size_t>(c)]));
            cell->setTextAlignment(alignment(columns_[static_cast<std::size_t>(c)]));
            cell->setFlags(Qt::ItemIsEnabled);
            // Row 0 is the total, set in bold.
            if (r == 0) cell->setFont(totalFont);
            table_->setItem(r, c, cell);
        }
    }
}

void StatisticsListDialog::clicked(int row, int column) {
    // When the list's click returns true, that game's statistics window opens modally without its
    // number box, and the list is reloaded afterwards because that window can clear the counts.
    if (list_.click(row, column)) {
        StatisticsDialog(StatisticsDialog::NumberBox::Hidden, this).exec();
        list_.reload();
    }
    // The table is refilled on every click, because a sort changes the order of the list's rows
    // even when no window opens.
    fill();
}

void StatisticsListDialog::done(int result) {
    // The statistics list is closed before the base class finishes the dialog, whichever way the
    // dialog was closed, to pair with the open in the constructor.
    ui_logic::CloseStatisticsList();
    QDialog::done(result);
}

}  // namespace ui

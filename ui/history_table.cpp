/*
 * Implements the statistics history grid over a HistoryList that owns the rows and does the
 * sorting. The constructor takes headings and tooltips from the list, hides the sort-key column
 * and, unless the list shows dates, the date column, and wires header clicks to sortBy followed by
 * fill. fill rebuilds the cells from the list's current rows; fitToRows then sizes the widget from
 * the row count and the visible columns.
 */
#include "ui/history_table.h"

#include <QDate>
#include <QHeaderView>
#include <QLocale>
#include <QScrollBar>

#include <algorithm>

namespace ui {
namespace {

// Column positions in the table; the sort-key column is one of the list's columns but is never
// filled here.
constexpr int kGameNumberColumn = 0;
constexpr int kScoreColumn = 1;
constexpr int kDateColumn = 2;
constexpr int kSortKeyColumn = 3;

// Cells are enabled but neither selectable nor editable, so clicks still arrive while nothing is
// highlighted.
QTableWidgetItem* cell(const std::string& text, Qt::Alignment alignment) {
    auto* item = new QTableWidgetItem(QString::fromStdString(text));
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    item->setFlags(Qt::ItemIsEnabled);
    return item;
}

}  // namespace

std::string ShortDate(const persist::DateTime& date) {
    // Uses the system locale's short date format.
    return QLocale::system().toString(QDate(date.Year, date.Month, date.Day), QLocale::ShortFormat).toStdString();
}

HistoryTable::HistoryTable(ui_logic::HistoryList& list, bool playTooltips, QWidget* parent)
    : QTableWidget(0, ui_logic::HistoryList::kColumnCount, parent), list_(list), playTooltips_(playTooltips) {
    setObjectName("msfHistory");
    for (int column = 0; column < ui_logic::HistoryList::kColumnCount; ++column) {
        auto* header = new QTableWidgetItem(QString::fromStdString(ui_logic::HistoryList::Heading(column, list_.of())));
        header->setToolTip(QString::fromStdString(ui_logic::HistoryList::HeaderTooltip(column, list_.of())));
        setHorizontalHeaderItem(column, header);
    }
    verticalHeader()->hide();
    // Rows are six pixels taller than a text line; fitToRows counts this same height per row.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(false);
    setColumnHidden(kSortKeyColumn, true);
    setColumnHidden(kDateColumn, !list_.datesShown());
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
        list_.sortBy(column);
        fill();
    });
    connect(this, &QTableWidget::cellClicked, this, [this](int row, int column) {
        const auto& rows = list_.rows();
        // Only the game number column reacts, and only on a row the list still has.
        if (column == kGameNumberColumn && row >= 0 && row < static_cast<int>(rows.size()))
            emit gameNumberClicked(rows[static_cast<std::size_t>(row)].GameNumber);
    });
    fill();
    resizeColumnsToContents();
    // The number and score columns are at least as wide as ten zeros plus 12 pixels, whatever
    // their contents.
    for (int column : {kGameNumberColumn, kScoreColumn})
        setColumnWidth(column, std::max(columnWidth(column), fontMetrics().horizontalAdvance("0000000000") + 12));
}

void HistoryTable::fill() {
    const auto& rows = list_.rows();
    // Setting the row count first sizes the table to the list; setItem then replaces each cell,
    // and the table deletes the item it replaces.
    setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < rowCount(); ++r) {
        const ui_logic::HistoryRow& row = rows[static_cast<std::size_t>(r)];
        QTableWidgetItem* number = cell(std::to_string(row.GameNumber), Qt::AlignRight);
        if (playTooltips_) number->setToolTip(QString::fromStdString(ui_logic::HistoryList::PlayTooltip(row)));
        setItem(r, kGameNumberColumn, number);
        QTableWidgetItem* score = cell(row.ScoreText, Qt::AlignRight);
        // A game whose cards all went home shows its score in red.
        if (row.AllCardsHome) score->setForeground(QColor(255, 0, 0));
        setItem(r, kScoreColumn, score);
        setItem(r, kDateColumn, cell(row.Played, Qt::AlignLeft));
    }
}

void HistoryTable::fitToRows(int maxHeight) {
    const int shownRows = std::min(rowCount(), kVisibleRows);
    const int rowsHeight = shownRows * verticalHeader()->defaultSectionSize();
    // Example: 20 rows of 22 pixels, a 24-pixel header and a 1-pixel frame give 24 + 12 x 22 + 2 =
    // 290 pixels; since 20 rows exceed 12, the width also gains a vertical scroll bar.
    const int height = horizontalHeader()->sizeHint().height() + rowsHeight + 2 * frameWidth();
    int width = 2 * frameWidth();
    for (int column = 0; column < columnCount(); ++column)
        if (!isColumnHidden(column)) width += columnWidth(column);
    if (rowCount() > kVisibleRows || height > maxHeight) width += verticalScrollBar()->sizeHint().width();
    setFixedSize(width, std::min(height, maxHeight));
}

}  // namespace ui

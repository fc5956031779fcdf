/*
 * Fills a read-only list with the summary lines and sizes it to them: at least the designed width,
 * wider for a long line, and exactly as tall as its rows.
 */
#include "ui/summary_list.h"

#include <algorithm>

namespace ui {
namespace {

constexpr int kDesignedWidth = 4000 / 15;  // pixels

}  // namespace

SummaryList::SummaryList(const std::vector<std::string>& lines, QWidget* parent) : QListWidget(parent) {
    setObjectName("vfaStats");
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLines(lines);
}

void SummaryList::setLines(const std::vector<std::string>& lines) {
    clear();
    for (const std::string& line : lines) addItem(QString::fromStdString(line));
    // As designed, unless the desktop's font needs more room for the longest line.
    int width = kDesignedWidth;
    for (const std::string& line : lines)
        width = std::max(width, fontMetrics().horizontalAdvance(QString::fromStdString(line)) + 16);
    // With no lines, count() is zero, so the height is only the two frames plus 4 pixels.
    setFixedSize(width + 2 * frameWidth(), sizeHintForRow(0) * count() + 2 * frameWidth() + 4);
}

}  // namespace ui

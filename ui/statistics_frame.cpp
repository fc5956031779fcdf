/*
 * Lays out the frame both statistics windows share and hands back what callers must still wire up:
 * the Clear button, which gets no action here, and the button column, where each window adds its
 * own buttons below the stretch.
 */
#include "ui/statistics_frame.h"

#include <QGridLayout>

#include "ui/history_table.h"
#include "ui/summary_list.h"

namespace ui {

StatisticsFrame FrameStatistics(QDialog& dialog, SummaryList* summary, HistoryTable* history) {
    dialog.setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    history->fitToRows();

    auto* lists = new QVBoxLayout;
    lists->addWidget(summary);
    lists->addWidget(history, 0, Qt::AlignLeft);
    lists->addStretch();

    auto* ok = new QPushButton("&Ok", &dialog);
    ok->setObjectName("cmdOk");
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    auto* clear = new QPushButton("&Clear", &dialog);
    clear->setObjectName("cmdClear");
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(clear);
    buttons->addStretch();

    auto* layout = new QGridLayout(&dialog);
    layout->addLayout(lists, 0, 0);
    layout->addLayout(buttons, 0, 1);
    layout->setHorizontalSpacing(16);
    // With a fixed size constraint the dialog takes the layout's size, and the player cannot
    // resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    return {clear, buttons};
}

}  // namespace ui

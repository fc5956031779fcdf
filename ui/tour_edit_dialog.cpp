/*
 * Edits a tour through a tours::TourEditor that the dialog only references, so the editor must
 * outlive the dialog. Clicking a catalogue entry adds that catalogue position to the tour, and
 * clicking a tour entry removes that position; after either click, the tour list is rebuilt from
 * the editor. Ok calls the editor's ok before accepting, while Cancel, the default button, closes
 * without calling it.
 */
#include "ui/tour_edit_dialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace ui {
namespace {

constexpr int kListWidth = 180;
constexpr int kListHeight = 300;

QListWidget* clickList(const char* name, QWidget* parent) {
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    list->setFixedSize(kListWidth, kListHeight);
    return list;
}

QVBoxLayout* headed(const char* heading, QListWidget* list) {
    auto* column = new QVBoxLayout;
    // The heading is parented to the list's parent widget, so it is deleted along with that
    // widget.
    column->addWidget(new QLabel(heading, list->parentWidget()));
    column->addWidget(list);
    return column;
}

}  // namespace

TourEditDialog::TourEditDialog(tours::TourEditor& editor, QWidget* parent)
    : QDialog(parent), editor_(editor), catalogue_(clickList("lstGames", this)), games_(clickList("lstTour", this)) {
    setObjectName("frmTourCon");
    setWindowTitle(tours::TourEditor::kCaption);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* heading = new QLabel(QString::fromStdString(editor_.heading()), this);
    heading->setObjectName("lblTour");
    QFont headingFont = heading->font();
    headingFont.setBold(true);
    heading->setFont(headingFont);
    // The catalogue is filled only once; only the tour list changes while the window is open.
    for (const std::string& game : editor_.catalogue()) catalogue_->addItem(QString::fromStdString(game));
    showGames();
    connect(catalogue_, &QListWidget::itemClicked, this, [this](const QListWidgetItem* item) {
        editor_.add(catalogue_->row(item));
        showGames();
    });
    connect(games_, &QListWidget::itemClicked, this, [this](const QListWidgetItem* item) {
        editor_.remove(games_->row(item));
        showGames();
    });

    auto* ok = new QPushButton("&Ok", this);
    ok->setObjectName("cmdOk");
    connect(ok, &QPushButton::clicked, this, [this] {
        editor_.ok();
        // The editor's ok runs before accept, so its work is finished before exec returns.
        accept();
    });
    auto* cancel = new QPushButton("&Cancel", this);
    cancel->setObjectName("cmdCancel");
    cancel->setDefault(true);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addStretch();

    auto* layout = new QGridLayout(this);
    layout->addWidget(heading, 0, 0, 1, 2);
    layout->addLayout(headed(tours::TourEditor::kCatalogueHeading, catalogue_), 1, 0);
    layout->addLayout(headed(tours::TourEditor::kGamesHeading, games_), 1, 1);
    layout->addLayout(buttons, 1, 2);
    layout->setHorizontalSpacing(12);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TourEditDialog::showGames() {
    games_->clear();
    for (const std::string& game : editor_.games()) games_->addItem(QString::fromStdString(game));
    // The list is rebuilt in full from the editor each time and then scrolled down, so the last
    // games of a long tour stay in view.
    games_->scrollToBottom();
}

}  // namespace ui

/*
 * Lets the player pick a background picture by list row or from a file, with a preview and the
 * file's path beside the list. Every choice goes to ui_logic::BitmapChooser first, then showChoice
 * reads the selection, preview and path back from it, so the widgets only mirror the chooser.
 * Apply stores the choice and keeps the window open, OK stores it and closes, and Cancel closes
 * without calling Apply.
 */
#include "ui/bitmap_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "ui/surface_image.h"

namespace ui {
namespace {

constexpr QSize kPreviewSize(240, 180);

QPushButton* button(const char* caption, const char* name, QWidget* parent) {
    auto* push = new QPushButton(caption, parent);
    push->setObjectName(name);
    return push;
}

}  // namespace

BitmapDialog::BitmapDialog(int target, QWidget* parent)
    : QDialog(parent),
      chooser_(target),
      lstBitmaps_(new QListWidget(this)),
      preview_(new QLabel(this)),
      path_(new QLabel(this)) {
    setObjectName("frmBitmap");
    setWindowTitle("Select Bitmap");
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    lstBitmaps_->setObjectName("lstBitmaps");
    // The list holds the names in PictureNames order, so a row number is what Select receives.
    for (const std::string& name : ui_logic::BitmapChooser::PictureNames()) lstBitmaps_->addItem(QString::fromStdString(name));
    connect(lstBitmaps_, &QListWidget::currentRowChanged, this, [this](int row) {
        chooser_.Select(row);
        showChoice();
    });
    preview_->setObjectName("imgPreview");
    preview_->setFixedSize(kPreviewSize);
    preview_->setAlignment(Qt::AlignCenter);
    preview_->setFrameStyle(QFrame::Box | QFrame::Plain);
    path_->setObjectName("lblPath");
    path_->setWordWrap(true);
    // The path label is as wide as the preview and wraps beneath it.
    path_->setFixedWidth(kPreviewSize.width());

    QPushButton* file = button("Select Bitmap File...", "cmdFile", this);
    connect(file, &QPushButton::clicked, this, [this] {
        chooser_.ChooseFile();
        showChoice();
    });
    QPushButton* apply = button("Apply", "cmdApply", this);
    connect(apply, &QPushButton::clicked, this, [this] { chooser_.Apply(); });
    QPushButton* ok = button("OK", "cmdOK", this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] {
        chooser_.Apply();
        accept();
    });
    QPushButton* cancel = button("Cancel", "cmdCancel", this);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* side = new QVBoxLayout;
    side->addWidget(preview_);
    side->addWidget(file);
    side->addWidget(path_);
    side->addStretch();
    auto* choices = new QHBoxLayout;
    choices->addWidget(lstBitmaps_, 1);
    choices->addLayout(side);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* push : {apply, ok, cancel}) buttons->addWidget(push);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choices, 1);
    layout->addLayout(buttons);
    resize(480, 420);
    // Shows the chooser's starting selection and preview before the window opens.
    showChoice();
}

void BitmapDialog::showChoice() {
    // Blocks the list's signals so that setting its row here does not fire currentRowChanged and
    // call Select again.
    const QSignalBlocker quiet(lstBitmaps_);
    lstBitmaps_->setCurrentRow(chooser_.Selected());
    lstBitmaps_->scrollToItem(lstBitmaps_->currentItem());
    // The preview is scaled into the fixed 240 by 180 box on the window's background colour.
    preview_->setPixmap(scaledPreview(chooser_.Preview(), kPreviewSize, palette().color(QPalette::Window)));
    path_->setText(QString::fromStdString(chooser_.FilePath()));
}

}  // namespace ui

/*
 * Builds the about window once, in its constructor. The application's window icon sits beside the
 * program name, the maker and a two-line description, followed by a rule, the legal notice and the
 * buttons, all in one grid whose fixed size follows its contents. The name, caption and notice
 * come from ui_logic, and the title label and system-info button stay reachable through accessors.
 */
#include "ui/about_dialog.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "ui/dialog_frame.h"
#include "ui/logic/program_info.h"

namespace ui {
namespace {

constexpr int kPictureSize = 64;

// Uses the application's window icon, or the style's desktop icon when none is set, drawn as a
// 64-pixel square.
QPixmap picture(const QWidget& window) {
    const QIcon icon = QApplication::windowIcon().isNull() ? window.style()->standardIcon(QStyle::SP_DesktopIcon)
                                                           : QApplication::windowIcon();
    return icon.pixmap(kPictureSize, kPictureSize);
}

}  // namespace

AboutDialog::AboutDialog(QWidget* parent)
    : QDialog(parent, kDialogFlags),
      lblTitle_(new QLabel(QString::fromStdString(ui_logic::AboutProgramName()), this)),
      cmdSysInfo_(new QPushButton("&System Info...", this)) {
    setObjectName("AboutSol");
    setWindowTitle(QString::fromStdString(ui_logic::AboutCaption()));

    auto* icon = new QLabel(this);
    icon->setPixmap(picture(*this));
    lblTitle_->setObjectName("lblTitle");
    QFont big = lblTitle_->font();
    big.setPointSize(big.pointSize() + 4);
    big.setBold(true);
    lblTitle_->setFont(big);
    auto* maker = new QLabel("Vantremo", this);
    auto* description = new QLabel("Sixteen patience games of the free-cell family,\nand any number of your own.", this);
    auto* notice = new QLabel(QString::fromStdString(ui_logic::LegalNotice()), this);
    notice->setWordWrap(true);
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    auto* ok = new QPushButton("&Ok", this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    cmdSysInfo_->setObjectName("cmdSysInfo");
    cmdSysInfo_->hide();

    auto* grid = new QGridLayout(this);
    // The picture spans rows 0 to 2 of column 0, beside the three text lines; the rule, the notice
    // and the button row each span both columns.
    grid->addWidget(icon, 0, 0, 3, 1, Qt::AlignTop);
    grid->addWidget(lblTitle_, 0, 1);
    grid->addWidget(maker, 1, 1);
    grid->addWidget(description, 2, 1);
    grid->addWidget(line, 3, 0, 1, 2);
    grid->addWidget(notice, 4, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cmdSysInfo_);
    grid->addLayout(buttons, 5, 0, 1, 2);
    // The dialog is held at the layout's preferred size, so the player cannot resize it.
    grid->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace ui

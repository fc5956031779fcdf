/*
 * Builds the tip window around a ui_logic::TipsForm, which supplies the tip text and the
 * show-at-start choice. The constructor shows the form's current tip, and Next asks the form for
 * the next tip and redisplays it. done hands the checkbox state back to the form's Close,
 * whichever way the window closes.
 */
#include "ui/tips_dialog.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "ui/dialog_frame.h"
#include "ui/logic/help_centre.h"

namespace ui {
namespace {

constexpr int kTipWidth = 380;
constexpr int kTipHeight = 84;

}  // namespace

TipsDialog::TipsDialog(QWidget* parent)
    : QDialog(parent, kDialogFlags),
      tip_(new QLabel(this)),
      chkShow_(new QCheckBox(ui_logic::kShowAtStartCaption, this)),
      cmdNext_(new QPushButton("&Next Tip", this)),
      cmdClose_(new QPushButton("&Close", this)) {
    setObjectName("frmTip");
    setWindowTitle("Pellmara Tip");

    auto* bulb = new QLabel(this);
    bulb->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    auto* heading = new QLabel("<b>Did you know...</b>", this);
    tip_->setObjectName("lblTipText");
    tip_->setWordWrap(true);
    tip_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Plain text, so the tip is never read as rich-text markup.
    tip_->setTextFormat(Qt::PlainText);
    // A fixed size keeps the window from changing size between tips; a long tip wraps inside the
    // label.
    tip_->setFixedSize(kTipWidth, kTipHeight);
    tip_->setText(QString::fromStdString(form_.Text()));
    auto* box = new QFrame(this);
    box->setFrameShape(QFrame::StyledPanel);
    box->setBackgroundRole(QPalette::Base);
    box->setAutoFillBackground(true);
    auto* inBox = new QGridLayout(box);
    inBox->addWidget(bulb, 0, 0, 2, 1, Qt::AlignTop);
    inBox->addWidget(heading, 0, 1);
    inBox->addWidget(tip_, 1, 1);

    chkShow_->setObjectName("chkLoadTipsAtStartup");
    chkShow_->setChecked(form_.ShowAtStart());
    cmdClose_->setDefault(true);
    connect(cmdNext_, &QPushButton::clicked, this, [this] {
        form_.NextTip();
        tip_->setText(QString::fromStdString(form_.Text()));
    });
    connect(cmdClose_, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(chkShow_);
    buttons->addStretch();
    buttons->addWidget(cmdNext_);
    buttons->addWidget(cmdClose_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(box);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// When the form is not readable, the window is never shown and Rejected is returned at once, so
// done and the form's Close are not reached.
int TipsDialog::exec() { return form_.Readable() ? QDialog::exec() : QDialog::Rejected; }

void TipsDialog::done(int result) {
    form_.Close(chkShow_->isChecked());
    QDialog::done(result);
}

}  // namespace ui

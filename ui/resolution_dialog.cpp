/*
 * Builds the resolution window around a ResolutionForm. The list shows the form's lines, and each
 * change of row is passed to the form before the label and Change button are redrawn from it.
 * Change asks the form to switch modes. If the form returns a mode, the dialog waits on the event
 * loop until the reported screen size matches it, then closes as accepted.
 * InstallResolutionChanger puts a modal run of this window into the wizard hooks.
 */
#include "ui/resolution_dialog.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/ports/screen.h"
#include "wizard/wizard_store.h"

namespace ui {
namespace {

// Upper bound for waitForScreen; once it passes, the dialog closes even if the screen still
// reports the old size.
constexpr int kLongestScreenWaitMilliseconds = 1000;

}  // namespace

ResolutionDialog::ResolutionDialog(QWidget* parent)
    : QDialog(parent),
      lblRes_(new QLabel(this)),
      lstRes_(new QListWidget(this)),
      cmdChange_(new QPushButton(this)),
      cmdCancel_(new QPushButton("&Cancel", this)) {
    setObjectName("frmRes");
    setWindowTitle(ui_logic::kResolutionCaption);
    lblRes_->setObjectName("lblRes");
    lstRes_->setObjectName("lstRes");
    cmdChange_->setObjectName("cmdChange");
    cmdCancel_->setObjectName("cmdCancel");
    lstRes_->setMinimumSize(260, 160);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdChange_);
    buttons->addWidget(cmdCancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblRes_);
    layout->addWidget(lstRes_, 1);
    layout->addLayout(buttons);

    // The list is filled and its row set before the currentRowChanged connection below, so this
    // first selection never reaches form_.Select.
    for (const std::string& line : form_.Lines()) lstRes_->addItem(QString::fromStdString(line));
    lstRes_->setCurrentRow(form_.Selected());
    showForm();
    connect(lstRes_, &QListWidget::currentRowChanged, this, [this](int row) {
        form_.Select(row);
        showForm();
    });
    connect(cmdChange_, &QPushButton::clicked, this, &ResolutionDialog::change);
    connect(cmdCancel_, &QPushButton::clicked, this, &QDialog::reject);
}

void ResolutionDialog::showForm() {
    lblRes_->setText(QString::fromStdString(form_.Label()));
    cmdChange_->setText(QString::fromStdString(form_.ChangeCaption()));
    cmdChange_->setEnabled(form_.ChangeEnabled());
}

void ResolutionDialog::change() {
    // The wait happens only when the form returns a mode, but accept runs either way, so a change
    // that yields no mode still closes the dialog.
    if (const auto mode = form_.Change()) waitForScreen(mode->Width, mode->Height);
    accept();
}

// The display server tells the toolkit of the new size by an event of its own: whoever asks
// about the screen next must already see it.
void ResolutionDialog::waitForScreen(int width, int height) {
    const QDeadlineTimer deadline(kLongestScreenWaitMilliseconds);
    const ports::Screen& screen = ports::screen();
    // Each pass handles pending non-input events for at most 10 ms and then checks again. For
    // example, after a switch to 1024 x 768, the loop ends when the screen reports both values or
    // when 1000 ms have passed. Clicks made meanwhile are not handled.
    while ((screen.width() != width || screen.height() != height) && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
}

void InstallResolutionChanger() {
    // The dialog is a temporary parented to whichever window is active, and exec blocks until it
    // closes.
    wizard::wizardHooks().ChangeScreenResolution = [] { ResolutionDialog(QApplication::activeWindow()).exec(); };
}

}  // namespace ui

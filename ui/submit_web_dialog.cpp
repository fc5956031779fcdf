/*
 * Collects the player's name, place and e-mail address, prefilled from ui_logic::GetInformation.
 * When the copy button is clicked, whatever the three boxes hold at that moment is passed to
 * ui_logic::ExportStatsToWeb. The rest of the window is numbered instructions in fixed-width,
 * wrapped labels.
 */
#include "ui/submit_web_dialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/logic/submit_web.h"

namespace ui {
namespace {

constexpr int kTextWidth = 460;  // pixels; the longer steps wrap
constexpr int kStepSpacing = 8;

// Where to paste the line, and where to see the scores.
struct Step {
    // step is always shown; then is shown as a second label under it only when it is not null.
    const char* step;
    const char* then;
};
constexpr Step kLaterSteps[] = {
    {"5.   On the internet go to ", "Use Control-V to paste the statistics into the form on the web page.  "},
    {"Or, send mail to",
     "Use Control-V to paste the statistics into the body of the email message in your email software."},
    {"To see the latest scores on the Web, go to", nullptr},
};

// A fixed width with word wrap makes a long instruction take more lines instead of widening the
// fixed-size window.
QLabel* text(const char* words, QWidget* parent) {
    auto* label = new QLabel(words, parent);
    label->setWordWrap(true);
    label->setFixedWidth(kTextWidth);
    return label;
}

QLineEdit* box(const char* objectName, const std::string& stored, QWidget* parent) {
    auto* edit = new QLineEdit(QString::fromStdString(stored), parent);
    edit->setObjectName(objectName);
    return edit;
}

}  // namespace

// The service's pages and address are not ours to offer: the steps that would name them stand
// without their links.
SubmitWebDialog::SubmitWebDialog(QWidget* parent) : QDialog(parent) {
    setObjectName("frmSubmitWeb");
    setWindowTitle("Submit Statistics to the Web");
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    const ui_logic::SubmitInformation stored = ui_logic::GetInformation();
    name_ = box("txtName", stored.Name, this);
    location_ = box("txtLocation", stored.Location, this);
    eMail_ = box("txtEMail", stored.EMail, this);
    auto* boxes = new QFormLayout;
    boxes->addRow("1.  Enter your name:", name_);
    boxes->addRow("2.  Enter your city, state, and country:", location_);
    boxes->addRow("3. Enter your email address: ", eMail_);

    copy_ = new QPushButton("Copy &Statistics to Clipboard", this);
    copy_->setObjectName("cmdCopy");
    // The text is read at click time, so edits made after the window opened are what gets
    // exported.
    connect(copy_, &QPushButton::clicked, this, [this] {
        ui_logic::ExportStatsToWeb(
            {name_->text().toStdString(), location_->text().toStdString(), eMail_->text().toStdString()});
    });
    auto* close = new QPushButton("&Close", this);
    close->setObjectName("cmdClose");
    // Close is the default rather than Copy, so pressing Enter closes the window and leaves the
    // clipboard alone.
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text("To submit your statistics:", this));
    layout->addLayout(boxes);
    layout->addSpacing(kStepSpacing);
    layout->addWidget(text("4.   Click on the Copy Statistics to Clipboard button to place a version of your "
                           "statistics in the clipboard.",
                           this));
    layout->addWidget(copy_, 0, Qt::AlignHCenter);
    // Each later step is preceded by the same spacing; the last entry has no then text, so it adds
    // only one label.
    for (const auto& [step, then] : kLaterSteps) {
        layout->addSpacing(kStepSpacing);
        layout->addWidget(text(step, this));
        if (then) layout->addWidget(text(then, this));
    }
    layout->addWidget(close, 0, Qt::AlignRight);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace ui

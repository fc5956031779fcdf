/*
 * The options dialog builds one page widget per entry of ui_logic::kOptionsPages into a stacked
 * widget, and a page list beside it chooses the page. The OptionsForm in form_ holds all the
 * state, and the widgets only show it. Most user actions go through act, which runs a command on
 * the form and then redraws every control from form_.Controls() and the backgrounds page. Sliders
 * and the two combo boxes write straight into Controls with no redraw. Each redraw blocks or
 * avoids the signals that would feed values back into the form. done stores the settings only on
 * OK.
 */
#include "ui/options_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QStackedWidget>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/bitmap_dialog.h"
#include "ui/card_back_dialog.h"
#include "ui/colour_dialog.h"
#include "ui/surface_image.h"

namespace ui {
namespace {

using ui_logic::OptionsForm;

// The preview as designed: 3135 x 2175 twips.
constexpr QSize kPreviewSize(209, 145);

// The buttons of the pages, in the order each page shows them.
struct PageButton {
    // page selects the page on which addButtons places the button; name becomes the object name,
    // which findChild looks up later.
    int page;
    const char* caption;
    const char* name;
    // A plain function pointer, so each table lambda must capture nothing. It gets the dialog for
    // buttons that open a child dialog.
    void (*run)(OptionsForm& form, QWidget* dialog);
};
// Within a page, buttons appear in the order of this table.
constexpr PageButton kPageButtons[] = {
    {ui_logic::kAutoPlayPage, ui_logic::kSetAutoPlay[0], "cmdSetAutoPlay0",
     [](OptionsForm& form, QWidget*) { form.SetAutoPlay(0); }},
    {ui_logic::kAutoPlayPage, ui_logic::kSetAutoPlay[1], "cmdSetAutoPlay1",
     [](OptionsForm& form, QWidget*) { form.SetAutoPlay(1); }},
    {ui_logic::kStatisticsPage, "Clear statistics for all games", "cmdClearStats",
     [](OptionsForm& form, QWidget*) { form.ClearStatistics(); }},
    {ui_logic::kStatisticsPage, "Clear Most Recent List", "cmdClearRecent",
     [](OptionsForm& form, QWidget*) { form.ClearRecentList(); }},
    {ui_logic::kStatisticsPage, "Match Stats to History", "cmdMatchStats",
     [](OptionsForm& form, QWidget*) { form.MatchStats(); }},
    {ui_logic::kCardsPage, "Card Backs", "cmdCardBacks", [](OptionsForm&, QWidget* dialog) { CardBackDialog(dialog).exec(); }},
    {ui_logic::kPlayersPage, "Add...", "cmdAdd", [](OptionsForm& form, QWidget*) { form.AddPlayer(); }},
    {ui_logic::kPlayersPage, "Delete", "cmdDelete", [](OptionsForm& form, QWidget*) { form.DeletePlayer(); }},
};

// A colour fills the preview; a picture shows as the game window would show it, scaled down.
QPixmap previewPixmap(const ui_logic::BackgroundPreview& preview, const QColor& empty) {
    // A picture goes to scaledPreview together with the empty colour given by the caller.
    if (preview.IsPicture) return scaledPreview(preview.Picture, kPreviewSize, empty);
    // A colour fills the whole 209 x 145 preview.
    QPixmap colour(kPreviewSize);
    colour.fill(toQColor(preview.Colour));
    return colour;
}

QLabel* header(const char* text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont bold = label->font();
    bold.setBold(true);
    // 15% larger than the label's font, so 10 pt becomes 11.5 pt.
    bold.setPointSizeF(bold.pointSizeF() * 1.15);
    label->setFont(bold);
    return label;
}

}  // namespace

OptionsDialog::OptionsDialog(QWidget* parent) : QDialog(parent) {
    setObjectName("frmOptions");
    setWindowTitle("Options");
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // Loaded before any page is built: the backgrounds page lists entries from form_, and
    // showControls at the end reads its controls.
    form_.Load();

    lstOptions_ = new QListWidget(this);
    lstOptions_->setObjectName("lstOptions");
    for (const char* page : ui_logic::kOptionsPages) lstOptions_->addItem(page);
    // Fits the longest page name, both frame edges and 24 pixels more; a 100-pixel hint and a
    // 1-pixel frame give 126.
    lstOptions_->setFixedWidth(lstOptions_->sizeHintForColumn(0) + 2 * lstOptions_->frameWidth() + 24);
    fraOpt_ = new QStackedWidget(this);
    // Page i becomes stacked index i, which showControls relies on when it sets both the list and
    // the stack to c.Page.
    for (int page = 0; page < static_cast<int>(ui_logic::kOptionsPages.size()); ++page) fraOpt_->addWidget(buildPage(page));
    // A row change reaches the form as SelectPage; the redraw then shows whichever page the form
    // chose.
    connect(lstOptions_, &QListWidget::currentRowChanged, this,
            [this](int row) { act([row](OptionsForm& form) { form.SelectPage(row); }); });

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName("cmdOK");
    buttons->button(QDialogButtonBox::Cancel)->setObjectName("cmdCancel");
    // Both buttons end in done below.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* pages = new QHBoxLayout;
    pages->addWidget(lstOptions_);
    pages->addWidget(fraOpt_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(pages, 1);
    layout->addWidget(buttons);
    // First showing of the loaded state; it runs last because showControls dereferences every
    // control pointer.
    showControls();
}

void OptionsDialog::done(int result) {
    // Only Accepted calls Ok. Cancel, Escape and closing the window reach here through reject and
    // call Unload.
    if (result == Accepted) form_.Ok();
    else form_.Unload();
    // The form acts before the dialog is hidden.
    QDialog::done(result);
}

QWidget* OptionsDialog::buildPage(int page) {
    auto* frame = new QWidget(this);
    // The object name is fraOpt followed by the page index, for example fraOpt2.
    frame->setObjectName(QString("fraOpt%1").arg(page));
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(12, 0, 0, 0);
    layout->addWidget(header(ui_logic::kOptionsPages[static_cast<std::size_t>(page)], frame));
    switch (page) {
        case ui_logic::kAutoPlayPage: buildAutoPlayPage(layout); break;
        case ui_logic::kStatisticsPage: buildStatisticsPage(layout); break;
        case ui_logic::kPreferencesPage: addCheckBoxes(page, layout); break;
        case ui_logic::kCardsPage: buildCardsPage(layout); break;
        case ui_logic::kPlayersPage: buildPlayersPage(layout); break;
        case ui_logic::kBackgroundsPage: buildBackgroundsPage(layout); break;
    }
    // The stretch keeps each page's controls at the top of the frame.
    layout->addStretch();
    return frame;
}

void OptionsDialog::addCheckBoxes(int page, QVBoxLayout* layout) {
    // The index i into kCheckBoxes is the key shared by checkBoxes_, ClickCheckBox and
    // Controls().Checked, whatever page the box lands on.
    for (std::size_t i = 0; i < ui_logic::kCheckBoxes.size(); ++i) {
        const ui_logic::CheckBoxSetting& setting = ui_logic::kCheckBoxes[i];
        if (setting.Page != page) continue;
        auto* box = new QCheckBox(setting.Caption, layout->parentWidget());
        box->setObjectName(setting.Name);
        // clicked fires only on user action, so the setChecked calls in showControls do not loop
        // back into the form.
        connect(box, &QCheckBox::clicked, this,
                [this, i](bool checked) { act([i, checked](OptionsForm& form) { form.ClickCheckBox(i, checked); }); });
        checkBoxes_[i] = box;
        layout->addWidget(box);
    }
}

void OptionsDialog::addButtons(int page, QVBoxLayout* layout) {
    for (const PageButton& button : kPageButtons) {
        if (button.page != page) continue;
        auto* push = new QPushButton(button.caption, layout->parentWidget());
        push->setObjectName(button.name);
        // The table's function is copied into the lambda and runs inside act, so the page is
        // redrawn after an action such as Delete.
        connect(push, &QPushButton::clicked, this, [this, run = button.run] { act([this, run](OptionsForm& form) { run(form, this); }); });
        auto* row = new QHBoxLayout;
        row->addWidget(push);
        row->addStretch();
        layout->addLayout(row);
    }
}

void OptionsDialog::buildAutoPlayPage(QVBoxLayout* page) {
    addButtons(ui_logic::kAutoPlayPage, page);
    addCheckBoxes(ui_logic::kAutoPlayPage, page);
    // Every slider in kSliders goes on the auto-play page.
    for (std::size_t i = 0; i < ui_logic::kSliders.size(); ++i) {
        const ui_logic::SliderSetting& setting = ui_logic::kSliders[i];
        auto* slider = new QSlider(Qt::Horizontal, page->parentWidget());
        slider->setObjectName(setting.Name);
        slider->setRange(ui_logic::kSlowest, ui_logic::kFastest);
        // A page step of 1 makes a click on the groove move one notch.
        slider->setPageStep(1);
        slider->setTickPosition(QSlider::TicksBelow);
        // Writes the speed straight into Controls with no redraw; showControls blocks this signal
        // while it sets the value.
        connect(slider, &QSlider::valueChanged, this, [this, i](int value) { form_.Controls().Speeds[i] = value; });
        sliders_[i] = slider;
        // The scale's words lie under the slider's ends and middle.
        auto* scale = new QLabel(ui_logic::kSliderScale, page->parentWidget());
        // The slider takes the scale label's width so its ends line up with the words under it.
        slider->setFixedWidth(scale->sizeHint().width());
        page->addSpacing(8);
        page->addWidget(new QLabel(setting.Caption, page->parentWidget()));
        page->addWidget(slider);
        page->addWidget(scale);
    }
}

void OptionsDialog::buildStatisticsPage(QVBoxLayout* page) {
    // The picture beside the check boxes reveals the hidden rebuild.
    auto* glass = new QToolButton(page->parentWidget());
    glass->setObjectName("imgGlass3");
    glass->setAutoRaise(true);
    glass->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    glass->setIconSize(QSize(32, 32));
    connect(glass, &QToolButton::clicked, this, [this] { act([](OptionsForm& form) { form.ClickGlass(); }); });
    auto* top = new QHBoxLayout;
    page->addLayout(top);
    auto* boxes = new QVBoxLayout;
    top->addLayout(boxes);
    addCheckBoxes(ui_logic::kStatisticsPage, boxes);
    top->addStretch();
    top->addWidget(glass, 0, Qt::AlignTop);
    dates_ = new QComboBox(page->parentWidget());
    dates_->setObjectName("cboDates");
    for (const char* choice : ui_logic::kDatesChoices) dates_->addItem(choice);
    // activated fires only on a user's choice, so setCurrentIndex in showControls does not write
    // back.
    connect(dates_, &QComboBox::activated, this, [this](int index) { form_.Controls().ShowDates = index; });
    auto* row = new QHBoxLayout;
    row->addWidget(dates_);
    row->addStretch();
    page->addLayout(row);
    page->addSpacing(8);
    addButtons(ui_logic::kStatisticsPage, page);
    // Looked up after addButtons has made it; the name must match the cmdMatchStats entry of
    // kPageButtons.
    matchStats_ = findChild<QPushButton*>("cmdMatchStats");
}

void OptionsDialog::buildCardsPage(QVBoxLayout* page) {
    auto* sizes = new QGroupBox("Card size", page->parentWidget());
    auto* sizeLayout = new QVBoxLayout(sizes);
    auto* group = new QButtonGroup(sizes);
    for (std::size_t i = 0; i < optCardSize_.size(); ++i) {
        auto* option = new QRadioButton(ui_logic::kCardSizeChoices[i], sizes);
        option->setObjectName(QString("optCardSize%1").arg(i));
        // The button id equals the index i, which idClicked passes to ClickCardSize and
        // showControls compares with c.CardSize.
        group->addButton(option, static_cast<int>(i));
        sizeLayout->addWidget(option);
        optCardSize_[i] = option;
    }
    connect(group, &QButtonGroup::idClicked, this,
            [this](int size) { act([size](OptionsForm& form) { form.ClickCardSize(size); }); });
    page->addWidget(sizes);

    cardSets_ = new QComboBox(page->parentWidget());
    cardSets_->setObjectName("cboCardSet");
    cardSets_->setMinimumWidth(200);
    // Like the dates box: written directly, and not fired by the refill in showControls.
    connect(cardSets_, &QComboBox::activated, this, [this](int index) { form_.Controls().CardSet = index; });
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel("Card set:", page->parentWidget()));
    row->addWidget(cardSets_);
    row->addStretch();
    page->addSpacing(8);
    page->addLayout(row);
    addButtons(ui_logic::kCardsPage, page);
}

void OptionsDialog::buildPlayersPage(QVBoxLayout* page) {
    lstPlayers_ = new QListWidget(page->parentWidget());
    lstPlayers_->setObjectName("lstPlayers");
    // itemClicked, not currentRowChanged, so clearing and refilling the list in showControls sends
    // nothing to the form.
    connect(lstPlayers_, &QListWidget::itemClicked, this, [this](const QListWidgetItem* item) {
        const int row = lstPlayers_->row(item);
        act([row](OptionsForm& form) { form.SelectPlayer(row); });
    });
    page->addWidget(lstPlayers_);
    addButtons(ui_logic::kPlayersPage, page);
    // Found by the name cmdDelete given in kPageButtons.
    delete_ = findChild<QPushButton*>("cmdDelete");
}

void OptionsDialog::buildBackgroundsPage(QVBoxLayout* page) {
    QWidget* frame = page->parentWidget();
    lstGames_ = new QListWidget(frame);
    lstGames_->setObjectName("lstGames");
    lstGames_->setMinimumWidth(160);
    // Filled once here; showControls only sets the selected row, never the entries.
    for (const ui_logic::BackgroundEntry& entry : form_.Backgrounds().Entries()) lstGames_->addItem(QString::fromStdString(entry.Text));
    connect(lstGames_, &QListWidget::currentRowChanged, this,
            [this](int row) { act([row](OptionsForm& form) { form.SelectBackground(row); }); });

    backgroundCaption_ = new QLabel(frame);
    backgroundCaption_->setObjectName("lblCaption");
    // Captions of every length keep the preview where it is.
    backgroundCaption_->setWordWrap(true);
    backgroundCaption_->setFixedWidth(kPreviewSize.width());
    // At least two lines tall and aligned to the bottom, so a one- or two-line caption leaves the
    // preview in place.
    backgroundCaption_->setMinimumHeight(2 * backgroundCaption_->fontMetrics().lineSpacing());
    backgroundCaption_->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    preview_ = new QLabel(frame);
    preview_->setObjectName("imgPreview");
    preview_->setFixedSize(kPreviewSize);
    preview_->setAlignment(Qt::AlignCenter);
    preview_->setFrameStyle(QFrame::Box | QFrame::Plain);
    colourButton_ = new QPushButton(frame);
    colourButton_->setObjectName("cmdColor");
    connect(colourButton_, &QPushButton::clicked, this,
            [this] { act([](OptionsForm& form) { form.Backgrounds().ChangeColour(); }); });
    bitmapButton_ = new QPushButton("Change to &Bitmap...", frame);
    bitmapButton_->setObjectName("cmdBitmap");
    // Not wrapped in act here, because chooseBitmap runs a dialog first and then calls act itself.
    connect(bitmapButton_, &QPushButton::clicked, this, [this] { chooseBitmap(); });
    fade_ = new QCheckBox("Fade Background", frame);
    fade_->setObjectName("chkFade");
    connect(fade_, &QCheckBox::clicked, this,
            [this](bool checked) { act([checked](OptionsForm& form) { form.ClickFade(checked); }); });

    auto* side = new QVBoxLayout;
    side->addWidget(backgroundCaption_);
    side->addWidget(preview_);
    side->addWidget(colourButton_);
    side->addWidget(bitmapButton_);
    side->addWidget(fade_);
    side->addStretch();
    auto* row = new QHBoxLayout;
    row->addWidget(lstGames_, 1);
    row->addLayout(side);
    page->addLayout(row, 1);
}

template <class Command>
void OptionsDialog::act(Command command) {
    // The command runs first, then a full redraw, so every control reflects the command's effect
    // on the form.
    command(form_);
    showControls();
}

void OptionsDialog::showControls() {
    const ui_logic::OptionsControls& c = form_.Controls();
    // Blocks the page list until the function returns, so setCurrentRow does not call SelectPage
    // again.
    const QSignalBlocker pageList(lstOptions_);
    lstOptions_->setCurrentRow(c.Page);
    fraOpt_->setCurrentIndex(c.Page);
    // Not blocked: the boxes listen only to clicked, which setChecked does not send.
    for (std::size_t i = 0; i < checkBoxes_.size(); ++i) checkBoxes_[i]->setChecked(c.Checked[i]);
    for (std::size_t i = 0; i < sliders_.size(); ++i) {
        const QSignalBlocker quiet(sliders_[i]);
        sliders_[i]->setValue(c.Speeds[i]);
    }
    dates_->setCurrentIndex(c.ShowDates);
    for (std::size_t i = 0; i < optCardSize_.size(); ++i) {
        // An exclusive group will not uncheck its checked button, so exclusivity is dropped while
        // setting, letting a CardSize that matches no index leave all options clear.
        optCardSize_[i]->group()->setExclusive(false);
        optCardSize_[i]->setChecked(static_cast<int>(i) == c.CardSize);
        optCardSize_[i]->group()->setExclusive(true);
    }
    // The card sets are refilled on every redraw, so the list follows what the form currently
    // holds.
    cardSets_->clear();
    for (const std::string& set : c.CardSets) cardSets_->addItem(QString::fromStdString(set));
    cardSets_->setCurrentIndex(c.CardSet);
    matchStats_->setVisible(c.MatchStatsVisible);
    // The player list is also rebuilt on every redraw, then its current row is set from c.Player.
    lstPlayers_->clear();
    for (const std::string& name : c.Players) lstPlayers_->addItem(QString::fromStdString(name));
    lstPlayers_->setCurrentRow(c.Player);
    delete_->setEnabled(c.DeleteEnabled);
    showBackground();
}

void OptionsDialog::showBackground() {
    const ui_logic::BackgroundsPage& page = form_.Backgrounds();
    const ui_logic::BackgroundControls& shown = page.Controls();
    // Blocks the games list so setting the row does not call SelectBackground again.
    const QSignalBlocker quiet(lstGames_);
    lstGames_->setCurrentRow(page.Selected());
    backgroundCaption_->setText(QString::fromStdString(shown.Caption));
    // The dialog's window colour is passed as the empty colour of the preview.
    preview_->setPixmap(previewPixmap(shown.Preview, palette().color(QPalette::Window)));
    colourButton_->setText(QString::fromStdString(shown.ColourButton));
    colourButton_->setEnabled(shown.ColourButtonEnabled);
    bitmapButton_->setEnabled(shown.BitmapButtonEnabled);
    fade_->setVisible(shown.FadeVisible);
    fade_->setChecked(shown.FadeChecked);
}

void OptionsDialog::chooseBitmap() {
    // Runs the bitmap dialog modally on the form's bitmap target, then has the page show the
    // selection and redraws.
    BitmapDialog(form_.Backgrounds().BitmapTarget(), this).exec();
    act([](OptionsForm& form) { form.Backgrounds().ShowSelected(); });
}

}  // namespace ui

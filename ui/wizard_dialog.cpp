/*
 * Builds one page per wizard step in a stacked widget, each with a picture, a title and that
 * step's option frames, plus a name row on the first page and a navigation row under all pages.
 * Each player action runs through act, which hands it to wizard::WizardForm and then calls
 * showForm; showForm copies the form's view onto the widgets, so no widget decides what is enabled
 * or chosen. frames_ and options_ are indexed like wizard::OptionLists(), and comGroups_ and
 * chkBaseDealt_ are created only while step 3 is built, so showForm needs every step built first.
 */
#include "ui/wizard_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "control/game_control.h"
#include "engine/messages.h"

namespace ui {
namespace {

using wizard::WizardRules;

constexpr int kPictureWidth = 70;
constexpr int kNumberRows = 2;  // rows of numbered options

QString text(const std::string& s) { return QString::fromStdString(s); }

// Beside each step: a piece of the card table.
QWidget* stepPicture(QWidget* parent) {
    auto* picture = new QFrame(parent);
    picture->setObjectName("picStep");
    picture->setFixedWidth(kPictureWidth);
    picture->setStyleSheet(
        "#picStep { border: 1px solid #1d4a22; border-radius: 8px;"
        " background: qradialgradient(cx:0.5, cy:0.4, radius:0.9, stop:0 #3f8a47, stop:1 #1c5424); }");
    return picture;
}

QLabel* stepTitle(int step, QWidget* parent) {
    // Step 0 gets the wrapped introduction text in place of a bold title; every other step takes
    // its title from kStepTitles by its number.
    if (step == 0) {
        auto* intro = new QLabel(wizard::kIntroText, parent);
        intro->setWordWrap(true);
        return intro;
    }
    auto* title = new QLabel(wizard::kStepTitles[static_cast<std::size_t>(step)], parent);
    QFont font = title->font();
    font.setBold(true);
    // The title is scaled by 1.25: a 9-point font becomes 11.25 points.
    font.setPointSizeF(font.pointSizeF() * 1.25);
    title->setFont(font);
    return title;
}

bool numbered(const wizard::OptionList& list) {
    // A list counts as numbered when every caption is at most two characters, such as "1" or "12";
    // a list with no captions counts as numbered too.
    return std::all_of(list.Captions.begin(), list.Captions.end(), [](const std::string& c) { return c.size() <= 2; });
}

// A button group without a chosen button: its buttons must stop excluding each other to be cleared.
void choose(QButtonGroup* group, int chosen) {
    // Button ids are caption positions, so a chosen value with no button, such as -1, falls
    // through to clearing every button.
    if (QAbstractButton* button = group->button(chosen)) {
        button->setChecked(true);
        return;
    }
    group->setExclusive(false);
    for (QAbstractButton* button : group->buttons()) button->setChecked(false);
    // Exclusivity comes back at once, so the player's next click still checks a single button.
    group->setExclusive(true);
}

}  // namespace

WizardDialog::WizardDialog(QWidget* parent) : QDialog(parent) {
    setObjectName("frmWizard");
    setWindowTitle(messages::kProgramTitle);
    // No close box: the player leaves by Cancel or Finish.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // frames_ and options_ are sized before any page is built, because buildOptions stores each
    // list's frame and group at that list's index; unbuilt entries stay null.
    frames_.resize(wizard::OptionLists().size());
    options_.resize(wizard::OptionLists().size());

    steps_ = new QStackedWidget(this);
    // Pages are added in step order, so a page's index in steps_ is its step number, which
    // showForm and step() rely on.
    for (int step = 0; step < wizard::kWizardSteps; ++step) steps_->addWidget(buildStep(step));
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(steps_);
    layout->addWidget(line);
    layout->addWidget(buildNavigation());
    layout->setSizeConstraint(QLayout::SetFixedSize);
    showForm();

    // The size is settled first so that width and height are final before centring on the primary
    // screen; with no primary screen the window is left where it is.
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - QPoint(width() / 2, height() / 2));
}

int WizardDialog::step() const { return steps_->currentIndex(); }

QWidget* WizardDialog::buildStep(int step) {
    auto* page = new QWidget(steps_);
    auto* content = new QVBoxLayout;
    content->addWidget(stepTitle(step, page));
    if (step == 0) content->addWidget(buildNameRow());
    // Rows of captions side by side, two to a line; a row of numbers takes a line of its own.
    auto* frames = new QGridLayout;
    int line = 0;
    int column = 0;
    const auto& lists = wizard::OptionLists();
    for (std::size_t list = 0; list < lists.size(); ++list) {
        if (lists[list].Step != step) continue;
        QGroupBox* frame = buildOptions(list);
        if (numbered(lists[list])) {
            if (column > 0) ++line;
            frames->addWidget(frame, line++, 0, 1, 2);
            column = 0;
            continue;
        }
        frames->addWidget(frame, line, column, Qt::AlignTop);
        // column alternates 0, 1, 0; after the second frame of a line the line advances.
        column = (column + 1) % 2;
        if (column == 0) ++line;
    }
    content->addLayout(frames);
    content->addStretch();

    // The group-sequence box and base-dealt check go inside the TableauGroups and FoundBase
    // frames, which must already be built by the loop above, as frames_ holds null for lists not
    // yet built.
    if (step == 3) {
        comGroups_ = new QComboBox(page);
        comGroups_->setObjectName("comGroups");
        for (const char* sequence : wizard::kGroupSequences) comGroups_->addItem(sequence);
        // activated comes only from the player, not from setCurrentIndex in showForm, so showing
        // the view never writes back to the form.
        connect(comGroups_, &QComboBox::activated, this,
                [this](int position) { act([position](wizard::WizardForm& f) { f.ChooseGroupSequence(position); }); });
        frames_[wizard::OptionListOf(&WizardRules::TableauGroups)]->layout()->addWidget(comGroups_);

        chkBaseDealt_ = new QCheckBox(wizard::kBaseDealtCaption, page);
        chkBaseDealt_->setObjectName("chkBaseDealt");
        // clicked, unlike toggled, is not sent by setChecked in showForm, for the same reason.
        connect(chkBaseDealt_, &QCheckBox::clicked, this,
                [this](bool dealt) { act([dealt](wizard::WizardForm& f) { f.SetBaseDealt(dealt); }); });
        frames_[wizard::OptionListOf(&WizardRules::FoundBase)]->layout()->addWidget(chkBaseDealt_);
    }

    auto* row = new QHBoxLayout(page);
    row->addWidget(stepPicture(page));
    row->addLayout(content, 1);
    return page;
}

QWidget* WizardDialog::buildNameRow() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 8, 0, 8);
    auto* label = new QLabel(wizard::kNameLabel, row);
    cboNames_ = new QComboBox(row);
    cboNames_->setObjectName("cboNames");
    cboNames_->setEditable(true);
    // Typing changes only the edit text; the list's entries come from the form through showNames.
    cboNames_->setInsertPolicy(QComboBox::NoInsert);
    cboNames_->setCompleter(nullptr);  // what is typed is the name, not a game it begins
    // The filter on the line edit lets eventFilter swallow Return and Enter.
    cboNames_->lineEdit()->installEventFilter(this);
    cboNames_->setMinimumWidth(200);
    label->setBuddy(cboNames_);
    connect(cboNames_, &QComboBox::activated, this, [this](int position) {
        // The typed text is captured when the choice is made, and the form gets both the position
        // and that text.
        act([position, typed = cboNames_->currentText().toStdString()](wizard::WizardForm& f) {
            f.ChooseName(position, typed);
        });
    });
    connect(cboNames_, &QComboBox::editTextChanged, this, [this](const QString& typed) {
        // Every keystroke reaches the form through EditName; showNames blocks this signal while it
        // rewrites the box.
        act([typed = typed.toStdString()](wizard::WizardForm& f) { f.EditName(typed); });
    });
    cmdDelete_ = new QPushButton(wizard::kDeleteCaption, row);
    cmdDelete_->setObjectName("cmdDelete");
    // Not auto-default, so it never becomes the default button when it has focus.
    cmdDelete_->setAutoDefault(false);
    connect(cmdDelete_, &QPushButton::clicked, this, [this] { act([](wizard::WizardForm& f) { f.DeleteGame(); }); });
    layout->addWidget(label);
    layout->addWidget(cboNames_, 1);
    layout->addWidget(cmdDelete_);
    return row;
}

QGroupBox* WizardDialog::buildOptions(std::size_t list) {
    const wizard::OptionList& options = wizard::OptionLists()[list];
    auto* frame = new QGroupBox(options.Frame, this);
    auto* group = new QButtonGroup(frame);
    auto* grid = new QGridLayout(frame);
    const int count = static_cast<int>(options.Captions.size());
    // Example: nine numbered captions over two rows give (9 + 1) / 2 = 5 columns, and caption 7
    // sits at row 1, column 2; a captioned list gets one column, one button per row.
    const int columns = numbered(options) ? (count + kNumberRows - 1) / kNumberRows : 1;
    for (int i = 0; i < count; ++i) {
        auto* button = new QRadioButton(text(options.Captions[static_cast<std::size_t>(i)]), frame);
        button->setObjectName(QString(options.Name) + QString::number(i));
        // The button id is the caption's position, the same index that Usable and Chosen use in
        // the form's view.
        group->addButton(button, i);
        grid->addWidget(button, i / columns, i % columns);
    }
    connect(group, &QButtonGroup::idClicked, this,
            [this, list](int option) { act([list, option](wizard::WizardForm& f) { f.ChooseOption(list, option); }); });
    frames_[list] = frame;
    options_[list] = group;
    return frame;
}

QWidget* WizardDialog::buildNavigation() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    for (std::size_t i = 0; i < wizard::kNavCaptions.size(); ++i) {
        auto* button = new QPushButton(wizard::kNavCaptions[i], row);
        button->setObjectName(QString("cmdNav%1").arg(i));
        button->setAutoDefault(false);  // Return never cancels or finishes: the player clicks
        cmdNav_[i] = button;
        layout->addWidget(button);
        // The stretch after Help pushes every later button to the right edge.
        if (static_cast<wizard::NavButton>(i) == wizard::NavButton::Help) layout->addStretch();
    }
    navButton(wizard::NavButton::Help)->setShortcut(Qt::Key_F1);
    connect(navButton(wizard::NavButton::Help), &QPushButton::clicked, this, [this] { form_.Help(); });
    // Cancel leaves without asking the form.
    connect(navButton(wizard::NavButton::Cancel), &QPushButton::clicked, this, &QDialog::reject);
    connect(navButton(wizard::NavButton::Back), &QPushButton::clicked, this,
            [this] { act([](wizard::WizardForm& f) { f.Back(); }); });
    connect(navButton(wizard::NavButton::Next), &QPushButton::clicked, this,
            [this] { act([](wizard::WizardForm& f) { f.Next(); }); });
    // Finish does not go through act: on success the dialog closes without a last showForm.
    connect(navButton(wizard::NavButton::Finish), &QPushButton::clicked, this, &WizardDialog::finish);
    return row;
}

// Return in the name box would choose the game of the name typed and show its rules over the
// ones chosen for the new name: a game is chosen from the list only.
bool WizardDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == cboNames_->lineEdit() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Returning true eats the key before the combo box or a default button can act on it;
        // every other event goes on to QDialog.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) return true;
    }
    return QDialog::eventFilter(watched, event);
}

void WizardDialog::showForm() {
    const wizard::WizardView& view = form_.view();
    // The page index equals the step, so the view's step picks the page directly.
    steps_->setCurrentIndex(view.Step);
    showNames();
    cmdDelete_->setEnabled(view.DeleteEnabled);
    for (std::size_t list = 0; list < options_.size(); ++list) {
        const wizard::OptionListView& shown = view.Options[list];
        // Disabling a frame disables its buttons too; Usable narrows them further within an
        // enabled frame.
        frames_[list]->setEnabled(shown.Enabled);
        for (QAbstractButton* button : options_[list]->buttons())
            button->setEnabled(shown.Usable[static_cast<std::size_t>(options_[list]->id(button))]);
        // A chosen button is checked even when it is disabled.
        choose(options_[list], shown.Chosen);
    }
    comGroups_->setEnabled(view.GroupSequenceEnabled);
    // setCurrentIndex does not send activated, so this does not call back into the form.
    comGroups_->setCurrentIndex(view.GroupSequence);
    chkBaseDealt_->setEnabled(view.BaseDealtEnabled);
    chkBaseDealt_->setChecked(view.BaseDealtChecked);
    for (std::size_t i = 0; i < cmdNav_.size(); ++i)
        cmdNav_[i]->setEnabled(view.NavEnabled[i]);
}

// The list is filled again only when its games changed, so that typing in the box goes on.
void WizardDialog::showNames() {
    const wizard::WizardView& view = form_.view();
    // Blocked so that clearing, refilling and setEditText do not send editTextChanged back into
    // the form.
    const QSignalBlocker quiet(cboNames_);
    QStringList names;
    for (const std::string& name : view.Names) names << text(name);
    QStringList listed;
    for (int i = 0; i < cboNames_->count(); ++i) listed << cboNames_->itemText(i);
    if (listed != names) {
        cboNames_->clear();
        cboNames_->addItems(names);
        // After a refill no entry is current, so the box shows only the form's name text set
        // below.
        cboNames_->setCurrentIndex(-1);
    }
    // Set only when it differs, so the caret stays where the player is typing when the form keeps
    // what was typed.
    if (cboNames_->currentText() != text(view.NameText)) cboNames_->setEditText(text(view.NameText));
}

void WizardDialog::finish() {
    // A refused finish leaves the dialog open and shows the form's view after the attempt.
    if (!form_.Finish()) {
        showForm();
        return;
    }
    // accept closes the dialog before the game opens.
    accept();
    control::OpenGame();
}

}  // namespace ui

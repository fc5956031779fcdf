/*
 * Builds the tour window from one tours::TourWindowView snapshot taken in the constructor: a bold
 * heading, a two-column grid of games and scores, and one button for each entry in the view.
 * Button presses, Escape and the close box all go to the tours, which close the window through
 * dismiss when they choose. QtTourWindows keeps at most one tour window, replacing any earlier
 * one, and runs the tours' edit and statistics dialogs modally over whichever window is active.
 */
#include "ui/tour_dialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "control/startup.h"
#include "ui/tour_edit_dialog.h"
#include "ui/tour_statistics_dialog.h"

namespace ui {
namespace {

using tours::TourButton;

// Twips per pixel: the tours size the grid in twips, so pixel sizes are multiplied by this going
// in and divided by it coming out.
constexpr int kTwips = control::kTwipsPerPixel;
// The grid as designed, in pixels; it grows to show every game of a longer tour.
constexpr int kGridWidth = 4500 / kTwips;
constexpr int kGridHeight = 1800 / kTwips;
constexpr int kButtonWidth = 2100 / kTwips;

struct NamedButton {
    TourButton button;
    const char* objectName;
};
constexpr NamedButton kButtonNames[] = {
    {TourButton::BeginTour, "cmdBegin"},
    {TourButton::CancelTour, "cmdCancel"},
    {TourButton::TourStatistics, "cmdTourStatistics"},
    {TourButton::GameStatistics, "cmdGameStatistics"},
    {TourButton::ReturnToGame, "cmdReturn"},
    {TourButton::SaveTour, "cmdSaveTour"},
};

// Maps a button to its object name; a button not listed in kButtonNames gets an empty name.
const char* buttonName(TourButton button) {
    for (const NamedButton& named : kButtonNames)
        if (named.button == button) return named.objectName;
    return "";
}

// A read-only grid cell, bold for the total row.
QTableWidgetItem* cell(const std::string& text, Qt::Alignment alignment, bool bold) {
    auto* item = new QTableWidgetItem(QString::fromStdString(text));
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    item->setFlags(Qt::ItemIsEnabled);
    if (bold) {
        QFont font = item->font();
        font.setBold(true);
        item->setFont(font);
    }
    return item;
}

}  // namespace

TourDialog::TourDialog(QWidget* parent) : QDialog(parent), grid_(new QTableWidget(this)) {
    setObjectName("frmTour");
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    const tours::TourWindowView view = tours::ViewTourWindow();
    setWindowTitle(QString::fromStdString(view.Caption));

    auto* heading = new QLabel(QString::fromStdString(view.Heading), this);
    heading->setObjectName("lblHeading");
    QFont headingFont = heading->font();
    headingFont.setBold(true);
    heading->setFont(headingFont);

    grid_->setObjectName("vfaArray");
    grid_->setColumnCount(2);
    grid_->setHorizontalHeaderLabels(
        {QString::fromStdString(view.Rows.front()[0]), QString::fromStdString(view.Rows.front()[1])});
    grid_->setRowCount(static_cast<int>(view.Rows.size()) - 1);
    for (std::size_t r = 1; r < view.Rows.size(); ++r) {
        const bool total = r + 1 == view.Rows.size();
        const int row = static_cast<int>(r) - 1;
        grid_->setItem(row, 0, cell(view.Rows[r][0], Qt::AlignLeft, total));
        grid_->setItem(row, 1, cell(view.Rows[r][1], Qt::AlignRight, total));
    }
    grid_->verticalHeader()->hide();
    grid_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid_->horizontalHeader()->setHighlightSections(false);
    grid_->setSelectionMode(QAbstractItemView::NoSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setFocusPolicy(Qt::NoFocus);
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fitGrid(static_cast<int>(view.Rows.size()));

    auto* games = new QVBoxLayout;
    games->addWidget(heading);
    games->addWidget(grid_);
    games->addStretch();

    auto* buttons = new QVBoxLayout;
    for (const tours::TourButtonView& shown : view.Buttons) {
        auto* button = new QPushButton(QString::fromStdString(shown.Caption), this);
        button->setObjectName(buttonName(shown.Button));
        button->setMinimumWidth(kButtonWidth);
        button->setVisible(shown.Visible);
        button->setEnabled(shown.Enabled);
        // Each click reports only which button it was; the tours decide what follows, including
        // whether this window closes.
        connect(button, &QPushButton::clicked, this, [which = shown.Button] { tours::PressTourButton(which); });
        buttons->addWidget(button);
    }
    this->button(TourButton::BeginTour)->setDefault(true);
    buttons->addStretch();

    auto* layout = new QGridLayout(this);
    layout->addLayout(games, 0, 0);
    layout->addLayout(buttons, 0, 1);
    layout->setHorizontalSpacing(16);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QPushButton* TourDialog::button(TourButton button) const {
    return findChild<QPushButton*>(buttonName(button));
}

void TourDialog::dismiss() {
    dismissed_ = true;
    done(QDialog::Accepted);
}

// Escape only presses Cancel Tour; the window stays open unless the tours dismiss it.
void TourDialog::reject() { tours::PressTourButton(TourButton::CancelTour); }

void TourDialog::closeEvent(QCloseEvent* event) {
    // The tours dismiss the window when the close box's action means it.
    if (!dismissed_) tours::CloseTourWindowBox();
    // The close event is refused unless dismiss has set dismissed_.
    event->setAccepted(dismissed_);
}

void TourDialog::fitGrid(int rows) {
    const int rowHeight = grid_->verticalHeader()->defaultSectionSize();
    grid_->horizontalHeader()->setFixedHeight(rowHeight);
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const tours::TourGridSize size =
        tours::FitTourGrid(kGridWidth * kTwips, kGridHeight * kTwips, rowHeight * kTwips, rows, scrollBar * kTwips);
    grid_->setColumnWidth(0, size.GameColumn / kTwips);
    grid_->setColumnWidth(1, size.ScoreColumn / kTwips);
    // A tour too long for the screen scrolls instead.
    const QScreen* screen = QGuiApplication::primaryScreen();
    // The grid may be at most two thirds of the screen's available height, for example 720 pixels
    // on a 1080-pixel screen; with no screen, the grid's own height is the limit.
    const int highest = screen ? screen->availableGeometry().height() * 2 / 3 : size.Height / kTwips;
    grid_->setFixedSize(kGridWidth, std::min(size.Height / kTwips + 2 * grid_->frameWidth(), highest));
}

void QtTourWindows::showTourWindow(bool overGameWindow) {
    // Any tour window already shown is dismissed first, so the new one replaces it.
    closeTourWindow();
    auto* window = new TourDialog(overGameWindow ? gameWindow_ : nullptr);
    // The window is deleted when it closes, which clears the QPointer shown_, so a later
    // closeTourWindow then does nothing.
    window->setAttribute(Qt::WA_DeleteOnClose);
    shown_ = window;
    // Over the game window it runs modally; otherwise it is shown without blocking.
    if (overGameWindow) window->exec();
    else window->show();
}

void QtTourWindows::closeTourWindow() {
    if (shown_) shown_->dismiss();
}

void QtTourWindows::editTour(tours::TourEditor& editor) {
    TourEditDialog(editor, QApplication::activeWindow()).exec();
}

void QtTourWindows::showTourStatistics(int index) {
    TourStatisticsDialog(index, QApplication::activeWindow()).exec();
}

}  // namespace ui

/*
 * Builds the game-selection main window from tables. kMenuItems gives the menu bar,
 * kToolbarButtons the toolbar, and kSmallButtons the buttons beside the player box. commandAction
 * turns each Command into what it runs, and bind enables only actions that have one. The centre
 * holds a grid of built-in game buttons and the wizard list, and clicking either plays a game
 * through ui_logic. showWindow refreshes players, game names and wizard games, then places the
 * window from the stored setting. storePlacement writes the placement back, and closing the window
 * shuts the program down before emitting closed.
 */
#include "ui/selection_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>

#include "engine/game_state.h"
#include "engine/messages.h"
#include "control/ports/tips_and_about_windows.h"
#include "control/startup.h"
#include "engine/ports/help_file.h"
#include "persist/players.h"
#include "ui/card_back_dialog.h"
#include "ui/game_number_box.h"
#include "ui/help_centre_dialog.h"
#include "ui/logic/game_menu.h"
#include "ui/options_dialog.h"
#include "ui/resolution_dialog.h"
#include "ui/statistics_list_dialog.h"
#include "ui/toolbar_icon.h"
#include "ui/tour_explorer_dialog.h"
#include "ui/window_frame.h"
#include "ui/wizard_dialog.h"
#include "wizard/wizard_store.h"

namespace ui {
namespace {

// As designed: 9600 x 6675 twips.
constexpr int kDesignedWidth = 640;
// Used for the first resize and for centring on the screen.
constexpr int kDesignedHeight = 445;
// Together with kGameRows this places the first 15 game buttons; any later button goes in the row
// below.
constexpr int kGameColumns = 3;
constexpr int kGameRows = 5;

// What the window's menus, toolbar and small buttons lead to. Those whose windows the program
// does not have yet are shown disabled.
enum class Command {
    Wizard,
    Statistics,
    RandomGame,
    Exit,
    CardBacks,
    Options,
    ScreenResolution,
    TourExplorer,
    GeneralHelp,
    Tips,
    About,
    HelpCentre,
};

// One row of the menu table; consecutive rows with the same menu text go into one menu.
struct MenuItem {
    const char* menu;
    const char* caption;
    const char* shortcut;
    Command command;
};
// Items of one menu must stay next to each other, because buildMenusAndToolbar opens a new menu
// whenever the title changes. An empty shortcut gives the action no shortcut.
constexpr MenuItem kMenuItems[] = {
    {"&Game", "&Wizard...", "Ctrl+W", Command::Wizard},
    {"&Game", "See Game Sta&tistics...", "Ctrl+T", Command::Statistics},
    {"&Game", "&Select Random Game", "Ctrl+S", Command::RandomGame},
    {"&Game", "E&xit", "Ctrl+X", Command::Exit},
    {"&Options", "&Card Backs...", "Ctrl+K", Command::CardBacks},
    {"&Options", "&Options...", "Ctrl+O", Command::Options},
    {"&Options", "Change Screen Resolution...", "", Command::ScreenResolution},
    {"&Tours", "Tour &Explorer...", "Ctrl+E", Command::TourExplorer},
    {"&Help", "&General Help", "F1", Command::GeneralHelp},
    {"&Help", "&Tips", "F2", Command::Tips},
    {"&Help", "About", "F3", Command::About},
};

// Works only as a marker: buildMenusAndToolbar sees it and uses DieIcon instead of asking the
// style.
constexpr QStyle::StandardPixmap kDie = QStyle::SP_CustomBase;  // no style picture: DieIcon()

struct ToolbarButton {
    const char* key;
    const char* tooltip;
    QStyle::StandardPixmap icon;
    Command command;
};
// An empty tooltip leaves the action showing its key text as the tooltip.
constexpr ToolbarButton kToolbarButtons[] = {
    {"Wizard", "", QStyle::SP_FileIcon, Command::Wizard},
    {"Options", "", QStyle::SP_FileDialogDetailedView, Command::Options},
    {"Statistics", "", QStyle::SP_FileDialogInfoView, Command::Statistics},
    {"Random", "Select a game at random", kDie, Command::RandomGame},
    {"Tours", "", QStyle::SP_MediaSeekForward, Command::TourExplorer},
    {"Help", "", QStyle::SP_MessageBoxQuestion, Command::HelpCentre},
    {"Exit", "", QStyle::SP_DialogCloseButton, Command::Exit},
};

struct SmallButton {
    const char* tooltip;
    QStyle::StandardPixmap icon;
    Command command;
};
constexpr SmallButton kSmallButtons[] = {
    {"Help", QStyle::SP_MessageBoxQuestion, Command::GeneralHelp},
    {"About", QStyle::SP_MessageBoxInformation, Command::About},
};

// What a command does; nothing yet for the windows still to come.
std::function<void()> commandAction(Command command, SelectionWindow* window) {
    // The default case returns an empty function, and bind shows such an action disabled.
    switch (command) {
        case Command::Wizard:
            return [window] {
                WizardDialog(window).exec();
                // The list is refilled after the wizard closes, so it shows what the wizard
                // stored.
                window->FillWizardBox();
            };
        case Command::TourExplorer: return [window] { TourExplorerDialog(window).exec(); };
        case Command::Statistics: return [window] { StatisticsListDialog(window).exec(); };
        case Command::CardBacks: return [window] { CardBackDialog(window).exec(); };
        case Command::Options: return [window] { window->ShowOptions(); };
        case Command::ScreenResolution: return [window] { ResolutionDialog(window).exec(); };
        // The function is returned as it is; it needs no window.
        case Command::RandomGame: return ui_logic::PlayRandomGame;
        case Command::Exit: return [window] { window->close(); };
        case Command::GeneralHelp: return [] { ports::helpFile().showContents(); };
        case Command::Tips: return [] { ports::tipsAndAboutWindows().showTips(); };
        case Command::About: return [] { ports::tipsAndAboutWindows().showAbout(); };
        case Command::HelpCentre: return [window] { ShowHelpCentre(window); };
        default: return {};
    }
}

void bind(QAction* action, Command command, SelectionWindow* window) {
    const std::function<void()> run = commandAction(command, window);
    // Enabled exactly when the command has an action. The window is the connection's context, so
    // the connection ends with the window.
    action->setEnabled(static_cast<bool>(run));
    if (run) QObject::connect(action, &QAction::triggered, window, run);
}

// A caption shown as it is: an ampersand in a game's name is no mnemonic.
QString literal(const std::string& text) { return QString::fromStdString(text).replace("&", "&&"); }

}  // namespace

SelectionWindow::SelectionWindow(QWidget* parent) : QMainWindow(parent) {
    setObjectName("gamemenu");
    setWindowTitle(messages::kProgramTitle);
    // The minimum size comes from ui_logic, while the starting size below is the designed one.
    setMinimumSize(ui_logic::kMenuMinimumWidth, ui_logic::kMenuMinimumHeight);
    buildMenusAndToolbar();

    auto* centre = new QWidget(this);
    auto* games = new QHBoxLayout;
    games->setSpacing(12);
    games->addWidget(buildGamePanel(), 1);
    games->addWidget(buildWizardPanel());
    auto* layout = new QVBoxLayout(centre);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->setSpacing(10);
    layout->addWidget(buildPlayerRow());
    layout->addLayout(games, 1);
    setCentralWidget(centre);
    statusBar()->setObjectName("sbStatusBar");

    resize(kDesignedWidth, kDesignedHeight);
    // On a 1920 x 1080 primary screen at the origin, the centre is (959, 539), so the top-left
    // lands at (639, 317). With no primary screen the window stays where Qt puts it.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - QPoint(kDesignedWidth / 2, kDesignedHeight / 2));
}

void SelectionWindow::buildMenusAndToolbar() {
    QMenu* menu = nullptr;
    for (const MenuItem& item : kMenuItems) {
        // The menu title keeps its ampersand, so it compares equal to item.menu for each following
        // item of the same menu.
        if (!menu || menu->title() != item.menu) menu = menuBar()->addMenu(item.menu);
        QAction* action = menu->addAction(item.caption);
        action->setShortcut(QKeySequence(item.shortcut));
        bind(action, item.command, this);
    }

    QToolBar* toolbar = addToolBar("tbToolbar");
    toolbar->setObjectName("tbToolbar");
    toolbar->setMovable(false);
    toolbar->setFloatable(false);
    toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    toolbar->setIconSize(QSize(24, 24));
    for (const ToolbarButton& button : kToolbarButtons) {
        // kDie is the only entry drawn by DieIcon; every other button uses the style's picture.
        const QIcon picture = button.icon == kDie ? DieIcon() : style()->standardIcon(button.icon);
        QAction* action = toolbar->addAction(ToolbarIcon(picture, toolbar->iconSize()), button.key);
        // Sets a tooltip only when the table's text is non-empty.
        if (*button.tooltip) action->setToolTip(button.tooltip);
        bind(action, button.command, this);
    }
}

QWidget* SelectionWindow::buildGamePanel() {
    auto* panel = new QFrame(this);
    panel->setObjectName("Picture1");
    panel->setStyleSheet(
        "#Picture1 { border: 1px solid #1d4a22; border-radius: 8px;"
        " background: qradialgradient(cx:0.5, cy:0.4, radius:0.9, stop:0 #3f8a47, stop:1 #1c5424); }");
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(16, 16, 16, 16);
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(10);
    // Button i is placed in row i % 5 and column i / 5. For example, i = 7 lands in row 2, column
    // 1.
    for (int i = 0; i < engine::BuiltInGameCount; ++i) {
        auto* button = new QPushButton(panel);
        button->setObjectName(QString("cmdGames%1").arg(i));
        button->setMinimumSize(140, 30);
        button->setCursor(Qt::PointingHandCursor);
        // i is captured by value, so button 0 plays catalogue game 1.
        connect(button, &QPushButton::clicked, this, [i] { ui_logic::PlayCatalogueGame(i + 1); });
        cmdGames_[static_cast<std::size_t>(i)] = button;
        // Three columns of five, read down the columns; the last game alone in the middle below.
        if (i < kGameColumns * kGameRows) grid->addWidget(button, i % kGameRows, i / kGameRows);
        else grid->addWidget(button, kGameRows, 1);
    }
    return panel;
}

QWidget* SelectionWindow::buildWizardPanel() {
    auto* panel = new QWidget(this);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel("Wizard Games", panel));
    lstWizard_ = new QListWidget(panel);
    lstWizard_->setObjectName("lstWizard");
    lstWizard_->setMinimumWidth(160);
    connect(lstWizard_, &QListWidget::itemClicked, this,
            [](const QListWidgetItem* item) { ui_logic::PlayWizardGame(item->text().toStdString()); });
    layout->addWidget(lstWizard_, 1);
    return panel;
}

QWidget* SelectionWindow::buildPlayerRow() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel("&Player:", row);
    boxPlayers_ = new QComboBox(row);
    boxPlayers_->setObjectName("boxPlayers");
    boxPlayers_->setToolTip("Players");
    boxPlayers_->setMinimumWidth(180);
    label->setBuddy(boxPlayers_);
    // activated fires only on the player's own choice. The position passed on is the 0-based row.
    connect(boxPlayers_, &QComboBox::activated, this, [](int position) { persist::SelectPlayer(position); });
    layout->addWidget(label);
    layout->addWidget(boxPlayers_);
    layout->addStretch();
    for (const SmallButton& small : kSmallButtons) {
        auto* button = new QToolButton(row);
        // The action is parented to its button and lives as long as the button does.
        button->setDefaultAction(new QAction(style()->standardIcon(small.icon), small.tooltip, button));
        button->setAutoRaise(true);
        bind(button->defaultAction(), small.command, this);
        layout->addWidget(button);
    }
    return row;
}

void SelectionWindow::LoadGameNames() {
    const auto& names = engine::catalogue().GameNames;
    for (int i = 0; i < engine::BuiltInGameCount; ++i) {
        const std::size_t game = static_cast<std::size_t>(i) + 1;
        QPushButton* button = cmdGames_[static_cast<std::size_t>(i)];
        // Names are indexed from 1. With names.size() == 10, buttons 0 to 8 get names 1 to 9, and
        // the rest are left blank.
        button->setText(game < names.size() ? literal(names[game]) : QString());
        // The status tip uses the raw name, since only the button caption needs its ampersands
        // doubled.
        button->setStatusTip(game < names.size() ? "Play " + QString::fromStdString(names[game]) : QString());
    }
}

void SelectionWindow::FillWizardBox() {
    lstWizard_->clear();
    for (const std::string& name : wizard::WizardGameNames()) lstWizard_->addItem(QString::fromStdString(name));
}

void SelectionWindow::ShowOptions() {
    // GameIndex is still 0 when the dialog returns.
    engine::gameState().GameIndex = 0;
    OptionsDialog(this).exec();
    FillWizardBox();
    fillPlayers();  // players may have come and gone
}

void SelectionWindow::fillPlayers() {
    const persist::PlayerState& players = persist::playerState();
    // Signals stay blocked until the function returns, so clearing and refilling the box runs none
    // of its handlers.
    const QSignalBlocker quiet(boxPlayers_);
    boxPlayers_->clear();
    for (const persist::Player& player : players.Players) boxPlayers_->addItem(QString::fromStdString(player.Name));
    // The row is PlayerIndex less one: PlayerIndex 1 selects the first name, and 0 gives -1, which
    // selects nothing.
    boxPlayers_->setCurrentIndex(players.PlayerIndex - 1);
}

// The lists are filled before the window is placed and shown, so it never appears with stale
// contents.
void SelectionWindow::showWindow() {
    fillPlayers();
    LoadGameNames();
    FillWizardBox();
    PlaceGameMenuWindow();
    raise();
    activateWindow();
}

void SelectionWindow::PlaceGameMenuWindow() {
    // The current frame goes in, and the result is either maximised or a frame to apply.
    const ui_logic::MenuPlacement placement = ui_logic::PlaceGameMenuWindow(placementOf(*this));
    if (placement.Maximised) {
        showMaximized();
        return;
    }
    // Clears any minimised or maximised state first, so the frame applied next is the normal
    // geometry.
    setWindowState(Qt::WindowNoState);
    place(*this, placement.Frame);
    show();
}

void SelectionWindow::hideWindow() { hide(); }

void SelectionWindow::storePlacement() {
    // A hidden window, such as one hidden while a game is open, writes nothing and keeps the last
    // stored placement.
    if (!isVisible()) return;
    // Minimised is tested first, so a window reporting both minimised and maximised is stored as
    // Minimised.
    const ports::WindowState state = isMinimized()   ? ports::WindowState::Minimised
                                     : isMaximized() ? ports::WindowState::Maximised
                                                     : ports::WindowState::Normal;
    ui_logic::WriteGameMenuSetting(placementOf(*this), state);
}

void SelectionWindow::closeWindow() { close(); }

void SelectionWindow::closeEvent(QCloseEvent* event) {
    // Each close of this window passes here, whether from Exit, closeWindow or the title bar.
    // ShutDown runs before the close is accepted and before closed is emitted.
    control::ShutDown();
    event->accept();
    emit closed();
}

}  // namespace ui

#include "ui/game_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLayout>
#include <QLocale>
#include <QMenuBar>
#include <QProgressBar>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QTime>
#include <QWindow>
#include <algorithm>
#include <initializer_list>
#include <optional>

#include "control/game_control.h"
#include "engine/game_state.h"
#include "play/mouse_play.h"
#include "ui/logic/device_pixels.h"
#include "ui/toolbar_icon.h"
#include "ui/window_frame.h"

namespace ui {
namespace {

using control::GameCommand;

constexpr int kDesignedWidth = 800;
constexpr int kDesignedHeight = 600;
constexpr int kStartTimerMilliseconds = 1000;
constexpr int kToolbarHeight = 27;  // 400 twips
constexpr int kToolbarIconSize = 20;

template <GameCommand command>
void run() {
    control::RunGameCommand(command);
}

// A menu item; an item without a name is a separator. An item without a command stays
// disabled until the program has one for it.
struct MenuItem {
    const char* name = nullptr;
    const char* caption = nullptr;
    const char* shortcut = "";
    void (*command)() = nullptr;
    bool designedVisible = true;
    bool designedEnabled = true;
    bool checkable = false;
};

struct Menu {
    const char* name;
    const char* title;
    std::initializer_list<MenuItem> items;
};

// The history commands start disabled: recording a move enables them.
const Menu kMenus[] = {
    {"mnuGame",
     "&Game",
     {
         {"mnuNew", "&New Game", "Ctrl+N", run<GameCommand::NewGame>},
         {"mnuNext", "Ne&xt Game", "F11", run<GameCommand::NextGame>},
         {"mnuSelect", "&Select Game", "Ctrl+S", run<GameCommand::SelectGame>},
         {"mnuPrevious", "&Previous Game", "F12", run<GameCommand::PreviousGame>},
         {"mnuReStart", "&ReStart Game", "Ctrl+G", run<GameCommand::RestartGame>},
         {"mnuSaveTour", "Sa&ve Tour", "Ctrl+V", run<GameCommand::SaveTour>, false},
         {},
         {"mnuOpen", "&Open Game...", "F5", run<GameCommand::OpenGame>},
         {"mnuSaveGame", "&Save Game", "F6"},  // never has a command
         {"mnuSaveAs", "Save &As...", "F7", run<GameCommand::SaveAs>},
         {},
         {"mnuClose", "&Close", "Ctrl+X", run<GameCommand::Close>},
     }},
    {"mnuOptions",
     "&Options",
     {
         {"mnuUndo", "&Undo", "Ctrl+U", run<GameCommand::Undo>, true, false},
         {"mnuRedo", "Re&Do", "Ctrl+R", run<GameCommand::Redo>, true, false},
         {"mnuSnapshot", "Snapshot &Position", "Ctrl+P", run<GameCommand::Snapshot>, true, false},
         {"mnuUndoSnap", "Undo to &Snapshot", "Ctrl+Q", run<GameCommand::UndoToSnapshot>, true, false},
         {},
         {"mnuMove", "&AutoMove", "Ctrl+M", run<GameCommand::AutoMove>, false},
         {"mnuAuto", "AutoPlay", "", run<GameCommand::AutoPlay>, false, true, true},
         {"mnuKing", "King Only", "", run<GameCommand::KingOnly>, false, true, true},
         {"mnuHint", "&Hint", "Ctrl+H", run<GameCommand::Hint>},
         {"mnuWinnable", "Is This Deal &Winnable?", "", run<GameCommand::IsWinnable>},
         {"mnuSolution", "&Show Solution", "", run<GameCommand::ShowSolution>},
         // Enabled only while a search or its replay runs, so that Esc reaches the table otherwise.
         {"mnuStopSearch", "Stop Searc&hing", "Esc", run<GameCommand::StopSearch>, true, false},
         {},
         {"mnuSave", "Game Saving", "", run<GameCommand::GameSaving>, true, true, true},
         {"mnuStatistics", "Statistics...", "", run<GameCommand::Statistics>},
         {"mnuWizard", "&Wizard..."},  // never has a command
     }},
    {"mnuHelp",
     "&Help",
     {
         {"mnuContents", "&Contents", "", run<GameCommand::Contents>},
         {"mnuHowToPlay", "&How to Play", "F1", run<GameCommand::HowToPlay>},
         {"mnuTips", "&Tips", "F2", run<GameCommand::Tips>},
         {"mnuAbout", "&About", "Ctrl+A", run<GameCommand::About>},
     }},
};

// A toolbar button does what its menu item does; a button without a name is a separator.
struct ToolButton {
    const char* name = nullptr;
    const char* toolTip = nullptr;
    QStyle::StandardPixmap icon = QStyle::SP_CustomBase;
    void (*command)() = nullptr;
    bool designedVisible = true;
    bool designedEnabled = true;
};

const ToolButton kToolButtons[] = {
    {"cmdUndo", "Undo", QStyle::SP_ArrowBack, run<GameCommand::Undo>, true, false},
    {"cmdRedo", "Redo", QStyle::SP_ArrowForward, run<GameCommand::Redo>, true, false},
    {"cmdSnapShot", "Snapshot", QStyle::SP_DialogSaveButton, run<GameCommand::Snapshot>, true, false},
    {"cmdUndoSnap", "Undo to Snapshot", QStyle::SP_MediaSkipBackward, run<GameCommand::UndoToSnapshot>, true, false},
    {"cmdMove", "AutoMove", QStyle::SP_MediaSeekForward, run<GameCommand::AutoMove>, false},
    {},
    {"cmdNew", "New Game", QStyle::SP_FileIcon, run<GameCommand::NewGame>},
    {"cmdReStart", "ReStart Game", QStyle::SP_BrowserReload, run<GameCommand::RestartGame>},
    {"cmdSelect", "Select Game", QStyle::SP_FileDialogContentsView, run<GameCommand::SelectGame>},
    {},
    {"cmdStatistics", "Statistics", QStyle::SP_FileDialogDetailedView, run<GameCommand::Statistics>},
    {"cmdHelp", "How to Play", QStyle::SP_MessageBoxQuestion, run<GameCommand::HowToPlay>},
    {"cmdExit", "Close", QStyle::SP_DialogCloseButton, run<GameCommand::Close>},
    {"cmdSaveTour", "Save Tour", QStyle::SP_DialogSaveButton, run<GameCommand::SaveTour>, false},
};

// The status bar's panels by key, with their texts as designed.
struct Panel {
    const char* key;
    const char* designedText;
};
const Panel kPanels[] = {
    {"Score", "Score:"}, {"Stock", "Stock:"}, {"ReDeals", "ReDeals:"}, {"GameNum", "Game #"}, {"BaseCard", ""},
    {"Search", ""},  // what a search for a winning line found, or that it runs
};
constexpr const char* kTimePanel = "Time";

std::optional<play::Key> playKey(int key) {
    switch (key) {
        case Qt::Key_Z: return play::Key::Z;
        case Qt::Key_Backspace: return play::Key::Backspace;
        case Qt::Key_Space: return play::Key::Space;
        case Qt::Key_Return:
        case Qt::Key_Enter: return play::Key::Enter;
        case Qt::Key_Left: return play::Key::Left;
        case Qt::Key_Right: return play::Key::Right;
        case Qt::Key_Up: return play::Key::Up;
        case Qt::Key_Down: return play::Key::Down;
        case Qt::Key_Escape: return play::Key::Escape;
        default: return std::nullopt;
    }
}

// The locale's short time without its seconds: the clock changes once a minute.
QString minuteFormat() {
    QString format = QLocale().timeFormat(QLocale::ShortFormat);
    format.remove(QRegularExpression(QStringLiteral("[:.]ss?")));
    return format;
}

int millisecondsToNextMinute() {
    const QTime now = QTime::currentTime();
    return 60'000 - (now.second() * 1000 + now.msec());
}

}  // namespace

GameWindow::GameWindow()
    : surface_(new GameSurface(platform::createWindow(kDesignedWidth, kDesignedHeight), this)),
      toolbar_(new QToolBar(surface_)),
      statusBar_(new QStatusBar(surface_)),
      searching_(new QProgressBar(statusBar_)),
      searchProcess_([this](bool busy) { searching_->setVisible(busy); }, this) {
    setCentralWidget(surface_);
    buildMenus();
    buildToolbar();
    buildStatusBar();
    surface_->setBars(toolbar_, statusBar_);
    showAsDesigned();

    startTimer_.setSingleShot(true);
    startTimer_.setInterval(kStartTimerMilliseconds);
    connect(&startTimer_, &QTimer::timeout, this, [this] {
        engine::gameState().RepaintSuppressed = false;
        surface_->setFocus();
    });
    clock_.setSingleShot(true);
    connect(&clock_, &QTimer::timeout, this, [this] { showTime(); });
    showTime();

    control::controlHooks().ApplyBackground = [this](int game, std::int32_t background) {
        ui_logic::SetGameBackground(game, background);
        ui_logic::ApplyBackground(handle(), game, BackgroundMetrics());
    };
    resize(kDesignedWidth, kDesignedHeight);
    fitSurface();
    ports::installSearchProcess(&searchProcess_);
}

GameWindow::~GameWindow() {
    ports::installSearchProcess(nullptr);
    control::controlHooks().ApplyBackground = nullptr;
    const platform::WindowHandle window = handle();
    delete surface_;  // lets go of the platform window first
    platform::destroyWindow(window);
}

void GameWindow::addControl(const char* name, QAction* action, void (*command)(), bool designedVisible,
                            bool designedEnabled) {
    action->setObjectName(name);
    texts_[name] = {action, action->text()};
    controls_[name] = {.action = action,
                       .command = command,
                       .designedVisible = designedVisible,
                       .designedEnabled = designedEnabled};
    connect(action, &QAction::triggered, this, [this, control = std::string(name)] { runControl(control); });
}

void GameWindow::buildMenus() {
    for (const Menu& menu : kMenus) {
        QMenu* items = menuBar()->addMenu(QString::fromUtf8(menu.title));
        items->menuAction()->setObjectName(menu.name);
        texts_[menu.name] = {items->menuAction(), items->title()};
        for (const MenuItem& item : menu.items) {
            if (!item.name) {
                items->addSeparator();
                continue;
            }
            QAction* action = items->addAction(QString::fromUtf8(item.caption));
            action->setShortcut(QKeySequence(QString::fromUtf8(item.shortcut)));
            action->setCheckable(item.checkable);
            addControl(item.name, action, item.command, item.designedVisible, item.designedEnabled);
        }
    }
}

void GameWindow::buildToolbar() {
    toolbar_->setAutoFillBackground(true);
    toolbar_->setIconSize(QSize(kToolbarIconSize, kToolbarIconSize));
    toolbar_->setFixedHeight(kToolbarHeight);
    for (const ToolButton& button : kToolButtons) {
        if (!button.name) {
            toolbar_->addSeparator();
            continue;
        }
        const QIcon icon = ToolbarIcon(style()->standardIcon(button.icon), toolbar_->iconSize());
        QAction* action = toolbar_->addAction(icon, QString::fromUtf8(button.toolTip));
        action->setToolTip(QString::fromUtf8(button.toolTip));
        addControl(button.name, action, button.command, button.designedVisible, button.designedEnabled);
    }
}

void GameWindow::buildStatusBar() {
    statusBar_->setAutoFillBackground(true);
    statusBar_->setSizeGripEnabled(false);
    const auto addPanel = [this](const std::string& key, int stretch) {
        auto* label = new QLabel(statusBar_);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setObjectName(QString::fromStdString(key));
        statusBar_->addPermanentWidget(label, stretch);
        panels_[key] = label;
    };
    for (const Panel& panel : kPanels) addPanel(panel.key, 1);
    // A search shows that it is working with a bar that runs to and fro.
    searching_->setRange(0, 0);
    searching_->setMaximumWidth(80);
    searching_->setTextVisible(false);
    searching_->hide();
    statusBar_->addPermanentWidget(searching_);
    addPanel(kTimePanel, 0);
}

QAction* GameWindow::control(const std::string& name) const {
    const auto found = controls_.find(name);
    return found == controls_.end() ? nullptr : found->second.action;
}

QString GameWindow::statusPanel(const std::string& panel) const {
    const auto found = panels_.find(panel);
    return found == panels_.end() ? QString() : found->second->text();
}

int GameWindow::innerWidth() const {
    const platform::Surface* screen = platform::windowScreen(handle());
    return screen ? screen->width() : 0;
}

int GameWindow::innerHeight() const {
    const platform::Surface* screen = platform::windowScreen(handle());
    return screen ? screen->height() : 0;
}

int GameWindow::ShowToolbar() {
    toolbar_->setVisible(control::CurrentPlayer().Toolbar);
    return toolbar_->isVisibleTo(this) ? toolbarHeight() : 0;
}

int GameWindow::ShowStatusBar() {
    statusBar_->setVisible(control::CurrentPlayer().Status);
    return statusBar_->isVisibleTo(this) ? statusBarHeight() : 0;
}

// The surface lays out the bars, hidden ones too, at the heights they ask for.
int GameWindow::toolbarHeight() const { return ui_logic::DeviceSize(toolbar_->height(), surface_->ratio()); }
int GameWindow::statusBarHeight() const { return ui_logic::DeviceSize(statusBar_->height(), surface_->ratio()); }

void GameWindow::setCaption(const std::string& caption) { setWindowTitle(QString::fromStdString(caption)); }

void GameWindow::showControl(const Control& control) {
    control.action->setVisible(control.visible);
    control.action->setEnabled(control.enabled && control.command);
    control.action->setChecked(control.checked);
}

void GameWindow::changeControl(const std::string& name, bool Control::*state, bool value) {
    if (const auto found = controls_.find(name); found != controls_.end()) {
        found->second.*state = value;
        showControl(found->second);
    }
}

bool GameWindow::controlState(const std::string& name, bool Control::*state) const {
    const auto found = controls_.find(name);
    return found != controls_.end() && found->second.*state;
}

void GameWindow::setControlVisible(const std::string& control, bool visible) {
    changeControl(control, &Control::visible, visible);
}
void GameWindow::setControlEnabled(const std::string& control, bool enabled) {
    changeControl(control, &Control::enabled, enabled);
}
void GameWindow::setControlChecked(const std::string& control, bool checked) {
    changeControl(control, &Control::checked, checked);
}
bool GameWindow::isControlEnabled(const std::string& control) const { return controlState(control, &Control::enabled); }
bool GameWindow::isControlVisible(const std::string& control) const { return controlState(control, &Control::visible); }

// Qt has already toggled a checkable item; its check mark is the command's to set.
void GameWindow::runControl(const std::string& name) {
    const Control& control = controls_.at(name);
    control.action->setChecked(control.checked);
    if (control.command) control.command();
}

// A toolbar button shows its text as its tooltip; a menu item does not show its tooltip.
void GameWindow::setControlText(const std::string& control, const std::string& text) {
    if (const auto found = texts_.find(control); found != texts_.end()) {
        found->second.first->setText(QString::fromStdString(text));
        found->second.first->setToolTip(QString::fromStdString(text));
    }
}

void GameWindow::setStatusPanel(const std::string& panel, const std::string& text) {
    if (const auto found = panels_.find(panel); found != panels_.end())
        found->second->setText(QString::fromStdString(text));
}

void GameWindow::showAsDesigned() {
    for (auto& [name, control] : controls_) {
        control.visible = control.designedVisible;
        control.enabled = control.designedEnabled;
        control.checked = false;
        showControl(control);
    }
    for (const auto& [name, text] : texts_) {
        text.first->setText(text.second);
        text.first->setToolTip(text.second);
    }
    for (const Panel& panel : kPanels) panels_.at(panel.key)->setText(QString::fromUtf8(panel.designedText));
    setWindowTitle({});
    toolbar_->hide();
    statusBar_->hide();
}

void GameWindow::openWindow() {
    showAsDesigned();
    QWidget::setWindowState(Qt::WindowNoState);
    resize(kDesignedWidth, kDesignedHeight);
    fitSurface();
    startTimer_.start();
}

void GameWindow::showWindow() {
    show();
    raise();
    activateWindow();
    waitUntilShown();
    fitSurface();
}

// The window system may still resize a window it is about to show (a window manager maximises
// it, or fits it between its panels and gives it a frame): the deal that follows is laid out
// for the size the window is shown at. Input waits meanwhile; the wait is short and bounded.
void GameWindow::waitUntilShown() {
    constexpr int kLongestWaitMilliseconds = 500;
    constexpr int kStepMilliseconds = 10;
    QElapsedTimer waited;
    waited.start();
    const QWindow* shown = windowHandle();
    while (shown && !shown->isExposed() && waited.elapsed() < kLongestWaitMilliseconds)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, kStepMilliseconds);
    // What the window system sent along with the exposure (a last resize) is handled too.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void GameWindow::closeWindow() { hide(); }

ports::WindowFrame GameWindow::frame() const { return placementOf(*this); }

void GameWindow::setFrame(const ports::WindowFrame& frame) {
    QWidget::setWindowState(Qt::WindowNoState);
    place(*this, frame);
    fitSurface();
}

ports::WindowState GameWindow::windowState() const {
    if (isMinimized()) return ports::WindowState::Minimised;
    if (isMaximized()) return ports::WindowState::Maximised;
    return ports::WindowState::Normal;
}

// A window manager maximises the window only once it is shown, and some displays have none:
// the window takes the screen's free area at once, so that the game is laid out for that size.
void GameWindow::setWindowState(ports::WindowState state) {
    switch (state) {
        case ports::WindowState::Normal: QWidget::setWindowState(Qt::WindowNoState); break;
        case ports::WindowState::Minimised: QWidget::setWindowState(Qt::WindowMinimized); break;
        case ports::WindowState::Maximised:
            if (const QScreen* screen = this->screen()) setGeometry(screen->availableGeometry());
            QWidget::setWindowState(Qt::WindowMaximized);
            break;
    }
    fitSurface();
}

void GameWindow::setMinimumInnerSize(int width, int height) {
    const double ratio = surface_->ratio();
    surface_->setMinimumSize(ui_logic::LogicalCover(width, ratio), ui_logic::LogicalCover(height, ratio));
}

// A window maximised before it was ever shown comes back from the maximised state at the size it
// had then, the screen's whole free area, which leaves no room for the window manager's title bar.
void GameWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) return;
    const auto* change = static_cast<QWindowStateChangeEvent*>(event);
    if (change->oldState().testFlag(Qt::WindowMaximized) && !isMaximized() && !isMinimized())
        QTimer::singleShot(0, this, [this] { keepFrameOnScreen(); });
}

void GameWindow::keepFrameOnScreen() {
    const QScreen* screen = this->screen();
    if (!screen || isMaximized()) return;
    const QRect free = screen->availableGeometry();
    const QRect outer = frameGeometry();
    const QSize frameExtra = outer.size() - size();
    const QSize inner = size().boundedTo(free.size() - frameExtra).expandedTo(minimumSize());
    if (inner != size()) resize(inner);
    const QRect fitted(outer.topLeft(), inner + frameExtra);
    QPoint corner = fitted.topLeft();
    corner.setX(std::clamp(corner.x(), free.left(), std::max(free.left(), free.right() + 1 - fitted.width())));
    corner.setY(std::clamp(corner.y(), free.top(), std::max(free.top(), free.bottom() + 1 - fitted.height())));
    if (corner != outer.topLeft()) move(corner);
}

void GameWindow::fitSurface() {
    // The window's layout places the menu bar too, which a plain geometry change would leave out.
    if (QLayout* frameLayout = layout()) {
        frameLayout->invalidate();
        frameLayout->activate();
    }
    surface_->fitWindow();
}

void GameWindow::showTime() {
    panels_.at(kTimePanel)->setText(QLocale().toString(QTime::currentTime(), minuteFormat()));
    clock_.start(millisecondsToNextMinute());
}

// The close box asks game control, which hides the window through the port when it is done.
void GameWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    control::CloseGameWindow();
}

// The table's keys go to play: no control of this window takes keys, so they all arrive here.
void GameWindow::keyPressEvent(QKeyEvent* event) {
    const auto key = playKey(event->key());
    if (!key) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    play::KeyDown(*key, event->modifiers().testFlag(Qt::ControlModifier));
    surface_->followFocusFrame();
}

}  // namespace ui

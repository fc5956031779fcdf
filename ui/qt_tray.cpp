/*
 * Gives the selection window and the game window each a tray icon with its own context menu, built
 * from the logic's menu list. hideToTray shows the icon and hides the window, and restoreFromTray
 * does the reverse. An event filter on each window reports minimising to the logic through a
 * queued call, and menu actions and icon double-clicks go to ui_logic as well.
 */
#include "ui/qt_tray.h"

#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QWidget>

#include "ui/logic/tray.h"

namespace ui {

QtTray::QtTray(QWidget& selectionWindow, QWidget& gameWindow) {
    attach(ports::TrayWindow::Selection, selectionWindow);
    attach(ports::TrayWindow::Game, gameWindow);
}

// The menus belong to no widget.
QtTray::~QtTray() {
    // The icons are children of this object, but the menus are made without a parent in attach, so
    // they are deleted here.
    for (const Entry& e : entries_) delete e.menu;
}

void QtTray::attach(ports::TrayWindow which, QWidget& window) {
    // The slot is chosen by the window's enum value; the constructor fills the Selection and Game
    // slots.
    Entry& e = entries_[static_cast<std::size_t>(which)];
    e.window = &window;
    e.icon = new QSystemTrayIcon(this);
    e.icon->setObjectName("picTray");
    e.menu = new QMenu;
    e.menu->setObjectName("mnuTray");
    for (const ui_logic::TrayMenuItem& item : ui_logic::TrayMenu(which)) {
        // An item with a null name stands for a separator.
        if (!item.name) {
            e.menu->addSeparator();
            continue;
        }
        QAction* action = e.menu->addAction(QString::fromUtf8(item.caption));
        action->setObjectName(item.name);
        // The name is copied into a std::string, so the lambda keeps its own copy of the text.
        connect(action, &QAction::triggered, this, [which, name = std::string(item.name)] { ui_logic::RunTrayMenuItem(which, name); });
    }
    e.icon->setContextMenu(e.menu);
    // Only a double-click reaches the logic; other activations are left to the toolkit.
    connect(e.icon, &QSystemTrayIcon::activated, this, [which](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::DoubleClick) ui_logic::TrayIconDoubleClicked(which);
    });
    // This object now sees every event of the window, state changes among them.
    window.installEventFilter(this);
}

bool QtTray::available() const { return QSystemTrayIcon::isSystemTrayAvailable(); }

// A hidden window has no entry in the task list.
void QtTray::hideToTray(ports::TrayWindow window) {
    const Entry& e = entry(window);
    // The icon and tooltip are taken when the window hides, so they follow its current icon and
    // title.
    e.icon->setIcon(e.window->windowIcon());
    e.icon->setToolTip(e.window->windowTitle());
    e.icon->show();
    e.window->hide();
}

void QtTray::restoreFromTray(ports::TrayWindow window) {
    const Entry& e = entry(window);
    e.icon->hide();
    // The window always comes back maximised, whatever size it had before it was hidden.
    e.window->showMaximized();
    e.window->raise();
    e.window->activateWindow();
}

// The window is hidden once the toolkit is done minimising it.
bool QtTray::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::WindowStateChange) {
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            // Skips windows other than the one watched, and state changes that leave the window
            // not minimised.
            if (entries_[i].window != watched || !entries_[i].window->isMinimized()) continue;
            const auto which = static_cast<ports::TrayWindow>(i);
            // Queued so the logic runs after the toolkit has finished minimising; the check is
            // repeated so a window restored in the meantime is left alone.
            QMetaObject::invokeMethod(
                this, [this, which] { if (entry(which).window->isMinimized()) ui_logic::WindowMinimised(which); },
                Qt::QueuedConnection);
        }
    }
    // The event is never consumed here and goes on to the window.
    return QObject::eventFilter(watched, event);
}

}  // namespace ui

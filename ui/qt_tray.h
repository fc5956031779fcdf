#pragma once
// The tray icons of the game-selection window and the game window (picTray), each with its tray
// menu (mnuTray). A window minimised asks the tray logic whether it goes there.

#include <QObject>
#include <QSystemTrayIcon>

#include <array>

#include "ui/logic/ports/tray.h"

class QMenu;
class QWidget;

namespace ui {

class QtTray final : public QObject, public ports::Tray {
public:
    QtTray(QWidget& selectionWindow, QWidget& gameWindow);
    ~QtTray() override;
    QtTray(const QtTray&) = delete;
    QtTray& operator=(const QtTray&) = delete;

    bool available() const override;
    void hideToTray(ports::TrayWindow window) override;
    void restoreFromTray(ports::TrayWindow window) override;

    QSystemTrayIcon& icon(ports::TrayWindow window) const { return *entry(window).icon; }
    QMenu& menu(ports::TrayWindow window) const { return *entry(window).menu; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Entry {
        QWidget* window = nullptr;
        QSystemTrayIcon* icon = nullptr;
        QMenu* menu = nullptr;
    };

    void attach(ports::TrayWindow which, QWidget& window);
    const Entry& entry(ports::TrayWindow window) const { return entries_[static_cast<std::size_t>(window)]; }

    std::array<Entry, 2> entries_;
};

}  // namespace ui

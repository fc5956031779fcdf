#include "ui/qt_screen.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

namespace ui {
namespace {

// Without a screen (a display going away) the logic sees the size it would see headless.
QRect screenGeometry(bool available) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return {0, 0, 1024, 768};
    return available ? screen->availableGeometry() : screen->geometry();
}

}  // namespace

QtScreen::~QtScreen() { setWaitPointer(false); }

int QtScreen::width() const { return screenGeometry(false).width(); }
int QtScreen::height() const { return screenGeometry(false).height(); }
int QtScreen::usableHeight() const { return screenGeometry(true).height(); }

// Override cursors stack; ours is one level, however often the logic asks.
void QtScreen::setWaitPointer(bool waiting) {
    if (waiting == waiting_) return;
    waiting_ = waiting;
    if (waiting) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else QGuiApplication::restoreOverrideCursor();
}

}  // namespace ui

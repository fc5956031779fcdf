#pragma once

#include <QPainter>
#include <QRect>
#include <QRegion>
#include <QTimer>
#include <QWidget>

#include "platform/graphics.h"
#include "ui/logic/backgrounds.h"

namespace ui {

// The game window's client area: shows the platform window's screen as it changes, keeps the
// platform window as large as itself, and hands the mouse to play. The toolbar and the status
// bar lie over its top and bottom edges, as the layouts expect.
class GameSurface final : public QWidget {
public:
    explicit GameSurface(platform::WindowHandle window, QWidget* parent = nullptr);
    ~GameSurface() override;
    GameSurface(const GameSurface&) = delete;
    GameSurface& operator=(const GameSurface&) = delete;

    platform::WindowHandle handle() const { return window_; }
    // Device pixels to a logical pixel: the platform window is that much larger than the widget.
    double ratio() const;
    // The logical area that covers an area of the platform window.
    QRect logicalRect(int x, int y, int width, int height) const;
    void setBars(QWidget* top, QWidget* bottom);
    // Resizes the platform window to the widget and repaints it when their sizes differ; a
    // hidden widget gets its resize event only when shown, and the layouts cannot wait for that.
    void fitWindow();
    // Presents what changed on the screen since the last paint, at once.
    void presentNow();
    // Moves the keyboard's focus frame to where the focus is now on the table.
    void followFocusFrame();
    // Where the frame is drawn; empty while it is hidden.
    QRect focusFrame() const { return frame_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void placeBars();
    // The mouse's position on the platform window.
    double deviceX(const QMouseEvent& event) const;
    double deviceY(const QMouseEvent& event) const;
    // Lays the table out again for the surface's size; with chooseCardSize the cards are sized
    // for it again too.
    void fitTable(bool chooseCardSize);
    // The background at the window's size, then the table over it.
    void repaintWindow();
    // A repaint that came while the table could not be painted is made up once it can.
    void repaintWhenTableReady();
    void paintFocusFrame(QPainter& painter) const;

    platform::WindowHandle window_;
    QRegion unpresented_;
    QWidget* topBar_ = nullptr;
    QWidget* bottomBar_ = nullptr;
    QTimer owedRepaint_;
    QTimer resizeSettled_;
    QRect frame_;
};

// What backgrounds need to know of the screen.
ui_logic::ScreenMetrics BackgroundMetrics();

// The toolkit's side of the platform hooks: the surface captures the mouse, every animation
// step is presented before its sleep, and an animated deal lets events through (input is
// locked out by Busy meanwhile).
void InstallToolkitHooks(GameSurface& surface);

}  // namespace ui

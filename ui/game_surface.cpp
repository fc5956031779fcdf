#include "ui/game_surface.h"

#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <QThread>
#include <algorithm>
#include <cmath>
#include <optional>

#include "control/game_control.h"
#include "engine/game_state.h"
#include "engine/pile_table.h"
#include "engine/ports/screen.h"
#include "platform/hooks.h"
#include "play/keyboard_play.h"
#include "play/mouse_play.h"
#include "ui/logic/device_pixels.h"
#include "ui/surface_image.h"

namespace ui {
namespace {

constexpr int kOwedRepaintRetryMilliseconds = 200;
// A resize has settled when the window has kept its size this long: dragging its edge sends many.
constexpr int kResizeSettledMilliseconds = 250;
// The focus frame of keyboard play: its line, and how far it stands off the cards.
constexpr int kFrameWidth = 3;
constexpr int kFrameMargin = 4;

bool tableHeldBack() {
    const engine::GameState& g = engine::gameState();
    return g.Busy || g.RepaintSuppressed;
}

std::optional<play::MouseButton> playButton(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton: return play::MouseButton::Left;
        case Qt::RightButton: return play::MouseButton::Right;
        case Qt::MiddleButton: return play::MouseButton::Middle;
        default: return std::nullopt;
    }
}

// Each bar takes its own height, within the limits it was given.
int barHeight(const QWidget& bar) { return std::clamp(bar.sizeHint().height(), bar.minimumHeight(), bar.maximumHeight()); }

}  // namespace

GameSurface::GameSurface(platform::WindowHandle window, QWidget* parent) : QWidget(parent), window_(window) {
    // Every pixel comes from the platform surface: nothing to erase first, so nothing flickers.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::StrongFocus);
    platform::setScreenObserver(window_, [this](const platform::Rect& changed) {
        const QRect rect = logicalRect(changed.x, changed.y, changed.width, changed.height);
        unpresented_ += rect;
        update(rect);
        followFocusFrame();  // the framed cards may have moved
    });
    // While a deal is laid out the table is half built: its repaint would show the deal before
    // (a new deal clears the window first) or cards ahead of their glides.
    platform::setPaintHandler(window_, [] {
        if (!engine::gameState().Busy) engine::RepaintTable();
    });
    owedRepaint_.setInterval(kOwedRepaintRetryMilliseconds);
    connect(&owedRepaint_, &QTimer::timeout, this, [this] { repaintWhenTableReady(); });
    resizeSettled_.setSingleShot(true);
    resizeSettled_.setInterval(kResizeSettledMilliseconds);
    connect(&resizeSettled_, &QTimer::timeout, this, [this] { fitTable(true); });
}

GameSurface::~GameSurface() {
    platform::setScreenObserver(window_, nullptr);
    platform::setPaintHandler(window_, nullptr);
}

void GameSurface::setBars(QWidget* top, QWidget* bottom) {
    topBar_ = top;
    bottomBar_ = bottom;
    placeBars();
}

void GameSurface::placeBars() {
    if (topBar_) topBar_->setGeometry(0, 0, width(), barHeight(*topBar_));
    if (bottomBar_) {
        const int height = barHeight(*bottomBar_);
        bottomBar_->setGeometry(0, this->height() - height, width(), height);
    }
}

double GameSurface::ratio() const { return devicePixelRatioF(); }

QRect GameSurface::logicalRect(int x, int y, int width, int height) const {
    const double r = ratio();
    const int left = static_cast<int>(std::floor(x / r));
    const int top = static_cast<int>(std::floor(y / r));
    return {left, top, ui_logic::LogicalCover(x + width, r) - left, ui_logic::LogicalCover(y + height, r) - top};
}

void GameSurface::fitWindow() {
    const platform::Surface* screen = platform::windowScreen(window_);
    const int deviceWidth = ui_logic::DeviceSize(width(), ratio());
    const int deviceHeight = ui_logic::DeviceSize(height(), ratio());
    if (!screen || (screen->width() == deviceWidth && screen->height() == deviceHeight)) return;
    if (!platform::resizeWindow(window_, deviceWidth, deviceHeight)) return;
    fitTable(false);
    resizeSettled_.start();
}

void GameSurface::fitTable(bool chooseCardSize) {
    // While a deal or a drag is under way, the table is fitted once it is over.
    if (!control::FitTableToWindow(chooseCardSize)) resizeSettled_.start();
    repaintWindow();
    followFocusFrame();
}

void GameSurface::repaintWindow() {
    ui_logic::RepaintBackground(window_, BackgroundMetrics());
    platform::clearWindow(window_);
    if (tableHeldBack()) owedRepaint_.start();
}

void GameSurface::repaintWhenTableReady() {
    if (tableHeldBack()) return;
    owedRepaint_.stop();
    platform::clearWindow(window_);
}

void GameSurface::presentNow() {
    if (!unpresented_.isEmpty() && isVisible()) repaint(unpresented_);
}

void GameSurface::paintEvent(QPaintEvent* event) {
    unpresented_ -= event->region();
    QPainter painter(this);
    const platform::Surface* screen = platform::windowScreen(window_);
    if (!screen || screen->width() == 0) {
        painter.fillRect(event->rect(), Qt::black);
        return;
    }
    const QImage image = surfaceImage(*screen);
    const double r = ratio();
    for (const QRect& rect : event->region())
        painter.drawImage(QRectF(rect), image, QRectF(rect.x() * r, rect.y() * r, rect.width() * r, rect.height() * r));
    // Until the platform window has caught up with a resize.
    const QRegion uncovered = event->region() - logicalRect(0, 0, screen->width(), screen->height());
    for (const QRect& rect : uncovered) painter.fillRect(rect, Qt::black);
    paintFocusFrame(painter);
}

// Around the framed card with a dark edge, so that it shows on light and dark backgrounds alike;
// green while something lifted waits to be dropped there.
void GameSurface::paintFocusFrame(QPainter& painter) const {
    if (frame_.isNull()) return;
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF inner = QRectF(frame_).adjusted(kFrameWidth, kFrameWidth, -kFrameWidth, -kFrameWidth);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(20, 20, 20, 200), kFrameWidth + 2));
    painter.drawRoundedRect(inner, 6, 6);
    painter.setPen(QPen(play::keyboardFocus().Lifted ? QColor(80, 230, 90) : QColor(255, 205, 0), kFrameWidth));
    painter.drawRoundedRect(inner, 6, 6);
}

void GameSurface::followFocusFrame() {
    const auto focus = play::FocusFrame();
    const QRect now = focus ? logicalRect(focus->x, focus->y, focus->width, focus->height)
                                  .adjusted(-kFrameMargin, -kFrameMargin, kFrameMargin, kFrameMargin)
                            : QRect();
    if (now == frame_) return;
    update(frame_);
    update(now);
    frame_ = now;
}

void GameSurface::resizeEvent(QResizeEvent*) {
    placeBars();
    fitWindow();
    followFocusFrame();
}

void GameSurface::mousePressEvent(QMouseEvent* event) {
    const auto button = playButton(event->button());
    if (!button) return;
    play::LeaveKeyboardPlay();
    followFocusFrame();
    play::MouseDown(*button, deviceX(*event), deviceY(*event));
}

void GameSurface::mouseMoveEvent(QMouseEvent* event) { play::MouseMove(deviceX(*event), deviceY(*event)); }

void GameSurface::mouseReleaseEvent(QMouseEvent* event) {
    if (playButton(event->button())) play::MouseUp(deviceX(*event), deviceY(*event));
}

double GameSurface::deviceX(const QMouseEvent& event) const { return ui_logic::ToDevice(event.position().x(), ratio()); }
double GameSurface::deviceY(const QMouseEvent& event) const { return ui_logic::ToDevice(event.position().y(), ratio()); }

// The second press of a left double-click is the double-click alone; other buttons have none.
void GameSurface::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) play::DblClick();
    else mousePressEvent(event);
}

ui_logic::ScreenMetrics BackgroundMetrics() { return {.Height = ports::screen().height()}; }

void InstallToolkitHooks(GameSurface& surface) {
    platform::installHooks({
        .captureMouse =
            [&surface](platform::WindowHandle window) {
                if (window == surface.handle() && surface.isVisible()) surface.grabMouse();
            },
        .releaseMouse =
            [&surface] {
                if (QWidget::mouseGrabber() == &surface) surface.releaseMouse();
            },
        .sleep =
            [&surface](int milliseconds) {
                surface.presentNow();
                if (milliseconds > 0) QThread::msleep(static_cast<unsigned long>(milliseconds));
            },
        .processPendingMessages = [] { QCoreApplication::processEvents(); },
    });
}

}  // namespace ui

/*
 * Shows the card backs in a platform window the size of the dialog, 90% of the primary screen and
 * centred on it, with a Close button placed in the bottom-right corner. BackSurface paints that
 * window's screen into the dialog and passes left clicks to the chooser, which does the choosing
 * and the painting. The window is created before the surface and the chooser that use it, and the
 * destructor removes those two in reverse order before destroying the window.
 */
#include "ui/card_back_dialog.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include <functional>

#include "ui/surface_image.h"

namespace ui {
namespace {

// The close button as designed: 55 twips from the right edge, 25 from the bottom.
constexpr int kCloseRight = 4;
constexpr int kCloseBottom = 2;

// With no primary screen it assumes 800 by 600, giving 720 by 540.
QSize ninetyPercentOfTheScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize whole = screen ? screen->geometry().size() : QSize(800, 600);
    return whole * 0.9;
}

// Shows the platform window's screen as it changes and hands on left-button presses.
class BackSurface final : public QWidget {
public:
    BackSurface(platform::WindowHandle window, QWidget* parent) : QWidget(parent), window_(window) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        // Only each changed rectangle of the platform screen is repainted; the destructor clears
        // the observer so it is not called on a deleted widget.
        platform::setScreenObserver(window_, [this](const platform::Rect& changed) {
            update(changed.x, changed.y, changed.width, changed.height);
        });
    }
    ~BackSurface() override { platform::setScreenObserver(window_, nullptr); }
    BackSurface(const BackSurface&) = delete;
    BackSurface& operator=(const BackSurface&) = delete;

    std::function<void(int x, int y)> pressed;

protected:
    // Copies the damaged rectangle from the platform screen at the same coordinates; with no
    // screen nothing is drawn.
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        if (const platform::Surface* screen = platform::windowScreen(window_))
            painter.drawImage(event->rect().topLeft(), surfaceImage(*screen), event->rect());
    }
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && pressed)
            pressed(static_cast<int>(event->position().x()), static_cast<int>(event->position().y()));
    }

private:
    platform::WindowHandle window_;
};

platform::Pixel pixelOf(const QColor& colour) { return platform::rgb(colour.red(), colour.green(), colour.blue()); }

}  // namespace

CardBackDialog::CardBackDialog(QWidget* parent) : QDialog(parent) {
    setObjectName("frmCardBack");
    setWindowTitle("Select Card Back");
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    const QSize size = ninetyPercentOfTheScreen();
    setFixedSize(size);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - QPoint(size.width() / 2, size.height() / 2));

    window_ = platform::createWindow(size.width(), size.height());
    auto* backs = new BackSurface(window_, this);
    backs->setGeometry(0, 0, size.width(), size.height());
    backs_ = backs;
    chooser_ = std::make_unique<ui_logic::CardBackChooser>(window_, pixelOf(palette().color(QPalette::Window)));
    backs->pressed = [this](int x, int y) { chooser_->Click(x, y); };
    chooser_->Paint();

    close_ = new QPushButton("&Close", this);
    close_->setObjectName("cmdClose");
    close_->setDefault(true);
    connect(close_, &QPushButton::clicked, this, &QDialog::accept);
}

CardBackDialog::~CardBackDialog() {
    // The chooser goes before the surface and the window it draws into.
    chooser_.reset();
    delete backs_;  // lets go of the platform window first
    platform::destroyWindow(window_);
}

void CardBackDialog::done(int result) {
    // Accept, reject and the close box all end in done, so Close runs before the result is set.
    chooser_->Close();
    QDialog::done(result);
}

void CardBackDialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    close_->adjustSize();
    // The button is in no layout, so each resize places it at its own size hint, 4 pixels from the
    // right edge and 2 from the bottom.
    close_->move(width() - kCloseRight - close_->width(), height() - kCloseBottom - close_->height());
}

}  // namespace ui

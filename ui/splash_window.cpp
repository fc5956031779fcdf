/*
 * Builds a frameless, always-on-top splash window centred on the primary screen, showing the
 * title, a subtitle, the version and the legal notice. A single-shot timer owned by the window
 * closes it. The timer starts in the constructor, so the second is counted from construction, not
 * from when the window is shown.
 */
#include "ui/splash_window.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include "engine/messages.h"
#include "ui/logic/program_info.h"

namespace ui {
namespace {

constexpr int kShownMilliseconds = 1000;
constexpr int kWidth = 420;
constexpr int kHeight = 240;

}  // namespace

SplashWindow::SplashWindow()
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      lblVersion_(new QLabel(QString::fromStdString(ui_logic::SplashVersion()), this)),
      lblNotice_(new QLabel(QString::fromStdString(ui_logic::LegalNotice()), this)) {
    setObjectName("frmSplash");
    // Showing the splash does not take focus from the window in use.
    setAttribute(Qt::WA_ShowWithoutActivating);
    // The #frmSplash rule styles this widget alone, by its object name; the QLabel rule turns
    // every label in it white.
    setStyleSheet(
        "#frmSplash { background: qradialgradient(cx:0.5, cy:0.4, radius:0.9, stop:0 #3f8a47, stop:1 #1c5424);"
        " border: 2px solid #0f3314; }"
        "QLabel { color: white; }");
    auto* title = new QLabel(messages::kProgramTitle, this);
    QFont big = title->font();
    // Triples the default size, for example 9 pt becomes 27 pt.
    big.setPointSize(big.pointSize() * 3);
    big.setBold(true);
    title->setFont(big);
    auto* subtitle = new QLabel("Patience games of the free-cell family", this);
    lblVersion_->setObjectName("lblVersion");
    lblNotice_->setObjectName("lblCopyright");
    lblNotice_->setWordWrap(true);
    for (QLabel* label : {title, subtitle, lblVersion_, lblNotice_}) label->setAlignment(Qt::AlignCenter);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 16);
    layout->addStretch();
    layout->addWidget(title);
    layout->addWidget(subtitle);
    layout->addStretch();
    layout->addWidget(lblVersion_);
    layout->addWidget(lblNotice_);
    setFixedSize(kWidth, kHeight);
    // With no primary screen the window keeps the position Qt gives it.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - QPoint(kWidth / 2, kHeight / 2));

    closer_.setSingleShot(true);
    connect(&closer_, &QTimer::timeout, this, &QWidget::close);
    // Any delay between construction and show is taken out of the time the splash is visible.
    closer_.start(kShownMilliseconds);
}

}  // namespace ui

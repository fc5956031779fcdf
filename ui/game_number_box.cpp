/*
 * Shows the text of a control::SelectGameBox in a line edit with up, down and random buttons.
 * Every change, typed or clicked, goes to the box first. showBox then copies the box's text back
 * into the line edit and emits numberChanged, so the widget does not keep text the box refused.
 */
#include "ui/game_number_box.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>

#include <array>
#include <string>

#include "control/select_game_box.h"

namespace ui {
namespace {

// Buttons take no focus, so clicking them leaves the cursor in the text box.
QToolButton* smallButton(const QString& tooltip, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setToolTip(tooltip);
    button->setAutoRaise(false);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

}  // namespace

// Draws the die on each call on a transparent 32-pixel square: a white rounded face with a dark
// edge and red pips.
QIcon DieIcon() {
    constexpr int kSize = 32;
    QPixmap picture(kSize, kSize);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(60, 60, 60), 2));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(2, 2, kSize - 4, kSize - 4), 6, 6);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(170, 20, 20));
    // Five pips: four corners and the middle.
    constexpr std::array<QPointF, 5> kPips = {
        QPointF(10, 10), QPointF(22, 10), QPointF(16, 16), QPointF(10, 22), QPointF(22, 22)};
    for (const QPointF& pip : kPips) painter.drawEllipse(pip, 3, 3);
    return QIcon(picture);
}

GameNumberBox::GameNumberBox(control::SelectGameBox& box, const char* decreaseTooltip, QWidget* parent)
    : QWidget(parent), box_(box), text_(new QLineEdit(this)) {
    text_->setObjectName("txtSeed");
    text_->setMaxLength(static_cast<int>(control::SelectGameBox::kMaxLength));
    text_->setAlignment(Qt::AlignRight);
    // Wide enough for twelve zeros in the box's own font.
    text_->setMinimumWidth(text_->fontMetrics().horizontalAdvance(QString(12, '0')));

    auto* up = smallButton("Increase game number by 1", this);
    up->setArrowType(Qt::UpArrow);
    auto* down = smallButton(decreaseTooltip, this);
    down->setArrowType(Qt::DownArrow);
    auto* random = smallButton("Random game number", this);
    random->setIcon(DieIcon());

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(text_, 1);
    for (QToolButton* button : {up, down, random}) layout->addWidget(button);

    connect(text_, &QLineEdit::textEdited, this, &GameNumberBox::typed);
    connect(up, &QToolButton::clicked, this, [this] {
        box_.increase();
        showBox();
    });
    connect(down, &QToolButton::clicked, this, [this] {
        box_.decrease();
        showBox();
    });
    connect(random, &QToolButton::clicked, this, [this] {
        box_.random();
        showBox();
        // The new random number is selected, so typing replaces it.
        text_->selectAll();
    });
    showBox();
}

void GameNumberBox::setNumber(std::int32_t number) {
    // Goes through edit, so the number is held to the same rules as typed text.
    box_.edit(std::to_string(number));
    showBox();
}

void GameNumberBox::typed(const QString& text) {
    box_.edit(text.toStdString());
    // Only a refused edit changes the text back; an accepted one keeps the cursor where it is.
    if (QString::fromStdString(box_.text()) != text) showBox();
    else emit numberChanged();
}

void GameNumberBox::showBox() {
    // setText does not report an edit, so putting the number back cannot start another round.
    text_->setText(QString::fromStdString(box_.text()));
    // When the box marks its text selected, the whole line is selected too.
    if (box_.textSelected()) text_->selectAll();
    // numberChanged is emitted on each call, even when the text has not changed.
    emit numberChanged();
}

}  // namespace ui

#pragma once
// The game-number box of the Select Game and won-game windows: a text box and its three small
// buttons (one more, one less, a random number), showing a control::SelectGameBox, which decides
// what the box may hold.

#include <QWidget>

#include <cstdint>

class QIcon;
class QLineEdit;

namespace control {
class SelectGameBox;
}

namespace ui {

// A die, the picture of every "random" button.
QIcon DieIcon();

class GameNumberBox final : public QWidget {
    Q_OBJECT

public:
    // The windows word the "one less" tooltip differently.
    GameNumberBox(control::SelectGameBox& box, const char* decreaseTooltip, QWidget* parent = nullptr);

    // Puts the number in as if the player had typed it.
    void setNumber(std::int32_t number);
    QLineEdit* textBox() const { return text_; }

signals:
    // The box holds another number: the play button's caption follows it.
    void numberChanged();

private:
    void typed(const QString& text);
    void showBox();

    control::SelectGameBox& box_;
    QLineEdit* text_;
};

}  // namespace ui

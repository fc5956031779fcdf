#pragma once
// Play with the keyboard alone. A focus frame moves between piles with the arrow keys, and
// between the cards of a column, with Up and Down, where a block could be lifted. Space or Enter
// lifts the framed card or block as a press of the mouse there would (a press on the stock
// deals), and drops what is lifted on the framed pile as a release over it would: a refused card
// glides back. Escape puts a lifted card back.
//
// Space and Enter lift and drop only while the frame is shown. The first arrow key shows it; a
// mouse press, or Escape with nothing lifted, hides it, and Space and Enter redo and play AutoMove
// again.

#include <optional>

#include "engine/pile_table.h"

namespace play {

struct KeyboardFocus {
    bool Shown = false;
    int Pile = 0;  // the framed pile
    int Slot = 0;  // its framed card, the bottom one of the block framed; 0 for an empty pile
    bool Lifted = false;  // a card or block is carried by the keyboard
    engine::Point Press;  // where the lifted card was pressed
};

KeyboardFocus& keyboardFocus();

enum class Direction { Left, Right, Up, Down };

// The focus an arrow key gives, on the layout on the table. Left and Right go to the next pile
// of the same row, round from one end to the other; Up and Down go from card to card of the
// framed column where a block could be lifted, and beyond them to the nearest pile of the row
// above or below. Unchanged where nothing lies that way.
KeyboardFocus FocusAfter(const KeyboardFocus& from, Direction direction);

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Rect&) const = default;
};

// What the frame surrounds on the window: the framed card with the cards lying on it, or an
// empty pile's place. Nothing while the frame is hidden.
std::optional<Rect> FocusFrame();

// The keys of keyboard play; each shows the frame first.
void MoveFocus(Direction direction);
void LiftOrDrop();
// Escape: a lifted card or block glides back; with nothing lifted the frame hides.
void PutBack();
// A mouse press: what the keyboard lifted goes back, and the frame hides.
void LeaveKeyboardPlay();

}  // namespace play

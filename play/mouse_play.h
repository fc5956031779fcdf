#pragma once
// The game window's mouse and keyboard play, free of any window toolkit: the toolkit hands
// its events over as they come, with coordinates in client-area pixels.
//
// The left button drags a card or a block, the right button sends the card under it wherever
// it may go, a double-click sends a card home, the middle button undoes, a press on the stock
// deals and a press on the empty stock redeals. Every handler and command does nothing while a
// deal is being laid out (Busy).

namespace play {

enum class MouseButton { Left, Right, Middle };
enum class Key { Z, Backspace, Space, Enter, Left, Right, Up, Down, Escape, Other };

// Coordinates are rounded to whole pixels, an exact half to the even neighbour.
void MouseDown(MouseButton button, double x, double y);
void MouseMove(double x, double y);
// The release of any button.
void MouseUp(double x, double y);
// Acts at the latest left press.
void DblClick();
// Ctrl+Z and Backspace undo, Space redoes, Enter plays AutoMove, each only while its menu
// item is enabled and no drag is under way. The arrow keys and Escape play by the keyboard
// (keyboard_play.h), and so do Space and Enter while its focus frame is shown.
void KeyDown(Key key, bool control);
// A drag given up: the card or block glides back to where it was picked up, and nothing moves.
void CancelDrag();

// A press on the face-down card MovingCard: the stock deals, by the game's StockClickMethod.
void StockAction();
// A press on no card at (x, y): the empty stock of a designed game redeals, by the game's
// EmptyClickMethod.
void EmptyPlaceAction(int x, int y);

// Commands of the game window's menu and toolbar.
void UndoCommand();
void RedoCommand();
void SnapshotCommand();
void UndoToSnapshotCommand();
// Switches the tableau between taking any card and taking only a King while empty.
void KingOnlyCommand();

}  // namespace play

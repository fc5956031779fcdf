/*
 * Turns the toolkit's mouse and key events into play: a press asks the card library for the card
 * under it and sets PlayState's DragState, MovingCard and drag home, a move carries the card or
 * block only while DragState says Card or Block, and a release drops it through the move rules and
 * then clears DragState and aborts the library's drag. MouseDown must come before MouseMove and
 * MouseUp for a drag to take place, and the shared table fields MovingCard and TargetCard carry
 * the cards between the steps. Stock presses and presses on empty places are sent on by the game's
 * StockClickMethod and EmptyClickMethod.
 */
#include "play/mouse_play.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/card_library.h"
#include "engine/deal.h"
#include "engine/game_state.h"
#include "engine/pile_table.h"
#include "engine/ports/game_window.h"
#include "engine/ports/sound.h"
#include "play/autoplay.h"
#include "play/keyboard_play.h"
#include "play/move_rules.h"
#include "play/play_state.h"
#include "play/undo.h"

namespace play {
namespace {

using engine::table;

bool busy() { return engine::gameState().Busy; }
platform::WindowHandle window() { return ports::gameWindow().handle(); }
bool menuEnabled(const char* item) { return ports::gameWindow().isControlEnabled(item); }

// Clamps into the int32 range before rounding, so the cast cannot overflow, and maps NaN to 0; for
// example 2.5 gives 2 and 3.5 gives 4.
int pixel(double coordinate) {
    constexpr double lowest = std::numeric_limits<std::int32_t>::min();
    constexpr double highest = std::numeric_limits<std::int32_t>::max();
    if (std::isnan(coordinate)) return 0;
    return static_cast<int>(engine::RoundEven(std::fmin(std::fmax(coordinate, lowest), highest)));
}

bool isFaceUp(int card) { return cardlib::GetCardStatus(card) != 0; }
bool isCovered(int card) { return cardlib::GetCardBlocked(card) != 0; }

// A first pile of 0 means the game has no such range, so no pile lies within it.
bool within(int p, int first, int last) { return first != 0 && p >= first && p <= last; }

// InitDrag gives the card under the press, or 0; what that card is decides between an empty-place
// action, a stock deal, a single-card drag, a block drag, or a refused press.
void leftPress(int x, int y) {
    engine::TableState& t = table();
    PlayState& s = playState();
    s.LastPress = {x, y};  // a double-click acts here, also on a card that may not be lifted
    t.MovingCard = cardlib::InitDrag(window(), x, y);
    if (t.MovingCard == 0) {
        EmptyPlaceAction(x, y);
    } else if (!isFaceUp(t.MovingCard)) {
        StockAction();
    } else if (!isCovered(t.MovingCard)) {
        // A forbidden pick-up leaves DragState as it was and records no drag home; the release
        // then only aborts the library's drag.
        if (PickUpForbidden()) return;
        s.DragState = DragKind::Card;
    } else if (CanPickUpBlock()) {
        PrepareBlock();
    } else {
        cardlib::AbortDrag();
        s.DragState = DragKind::None;
    }
    // The drag home is where a refused or cancelled drag glides back to, and where keyboard play
    // measures its hover point from.
    if (t.MovingCard != 0) {
        s.DragHomeX = cardlib::GetCardX(t.MovingCard);
        s.DragHomeY = cardlib::GetCardY(t.MovingCard);
    }
}

// Ignored during a left drag; the card under the press may be 0, and the release decides what to
// do with it.
void rightPress(int x, int y) {
    PlayState& s = playState();
    if (s.DragState != DragKind::None) return;
    table().MovingCard = cardlib::InitDrag(window(), x, y);
    s.DragState = DragKind::RightPress;
}

void dropCard(int x, int y) {
    engine::TableState& t = table();
    // EndDrag gives the card released onto, or 0, in which case the pile under the point decides.
    t.TargetCard = cardlib::EndDrag(window(), x, y);
    if (t.TargetCard != 0) DropCard();
    else DropCardOnPile(x, y);
}

void dropBlock(int x, int y) {
    engine::TableState& t = table();
    t.TargetCard = cardlib::EndBlockDrag(window(), t.BlockCards.data(), t.BlockSize, x, y);
    if (t.TargetCard != 0) DropBlock();
    else DropBlockOnPile(x, y);
}

// What the right button pressed: nothing, a face-up card to send on, or the stock.
void rightRelease(int x, int y) {
    const int card = table().MovingCard;
    if (card == 0) EmptyPlaceAction(x, y);
    else if (isFaceUp(card)) AutoMoveCard(card);
    else StockAction();
}

// Deals one round from the stock, face up, to every tableau pile.
void dealToTableau() {
    const engine::TableState& t = table();
    ports::sound().play(ports::SoundKind::Deal);
    engine::DealRounds(t.StockPile, 1, t.FirstTableau, t.LastTableau, engine::kFaceUp, true);
    AfterMove();
}

void turnToWaste(int cards) {
    const engine::TableState& t = table();
    engine::TurnOverCards(cards, t.StockPile, t.WastePile);
    AfterMove();
}

// The stock of a designed game deals to a waste pile, which it may take back by redealing.
bool stockDealsToWaste() {
    const engine::TableState& t = table();
    return engine::IsPile(t.StockPile) && engine::IsPile(t.WastePile) &&
           playState().StockDeal != DealMethod::OneToEachTableauPile;
}

bool insideStockCard(int x, int y) {
    const engine::TableState& t = table();
    const engine::Pile& stock = engine::pile(t.StockPile);
    // Strict comparisons, so a press on the card's edge pixel does not count as inside.
    return stock.Left < x && x < stock.Left + t.CardWidth && stock.Top < y && y < stock.Top + t.CardHeight;
}

// Turns the whole waste back onto the stock, while the game's redeals last.
void redeal() {
    engine::TableState& t = table();
    // Turning over nothing would use up a redeal for nothing.
    if (engine::pile(t.WastePile).CardCount == 0) return;
    // With a limit of 3 and 2 redeals used, this passes, the count becomes 3, and the stock shows
    // its no-more-redeals mark.
    if (t.RedealsAllowed != engine::kUnlimitedRedeals && t.RedealsUsed >= t.RedealsAllowed) return;
    if (++t.RedealsUsed == t.RedealsAllowed) {
        engine::pile(t.StockPile).EmptyMark = 1;  // no more redeals
        engine::PaintPileMarks(t.StockPile, t.StockPile);
    }
    ports::sound().play(ports::SoundKind::Deal);
    engine::TurnOverAll(t.WastePile, t.StockPile);
    ShowStatus();  // no after-move step follows a redeal
}

}  // namespace

// The middle button undoes only when no drag is under way and the Undo menu item is enabled.
void MouseDown(MouseButton button, double x, double y) {
    if (busy()) return;
    switch (button) {
        case MouseButton::Left: leftPress(pixel(x), pixel(y)); break;
        case MouseButton::Right: rightPress(pixel(x), pixel(y)); break;
        case MouseButton::Middle:
            if (playState().DragState == DragKind::None && menuEnabled("mnuUndo")) UndoCommand();
            break;
    }
}

// A right press or a press that started no drag moves nothing.
void MouseMove(double x, double y) {
    if (busy()) return;
    const engine::TableState& t = table();
    switch (playState().DragState) {
        case DragKind::Card: cardlib::DoDrag(window(), pixel(x), pixel(y)); break;
        case DragKind::Block: cardlib::BlockDrag(window(), t.BlockCards.data(), t.BlockSize, pixel(x), pixel(y)); break;
        default: break;
    }
}

void MouseUp(double x, double y) {
    if (busy()) return;
    PlayState& s = playState();
    switch (s.DragState) {
        case DragKind::Card:
            dropCard(pixel(x), pixel(y));
            s.DragState = DragKind::None;
            AfterMove();  // whether or not the card moved
            break;
        case DragKind::Block:
            dropBlock(pixel(x), pixel(y));
            s.DragState = DragKind::None;
            AfterMove();
            break;
        // A right release calls no AfterMove here; the moves it makes call it themselves.
        case DragKind::RightPress: rightRelease(pixel(x), pixel(y)); break;
        case DragKind::None: break;
    }
    s.DragState = DragKind::None;
    // A press that started no drag still holds the mouse.
    cardlib::AbortDrag();
}

// A double-click brings no coordinates, so it acts at the latest left press; games without
// foundations ignore it.
void DblClick() {
    if (busy()) return;
    engine::TableState& t = table();
    if (t.FirstFoundation == 0) return;
    const engine::Point at = playState().LastPress;
    const int card = cardlib::InitDrag(window(), at.x, at.y);
    // Only an uncovered card on a tableau pile, a free cell or the waste is sent home.
    if (card == 0 || isCovered(card)) return;
    const int p = cardlib::GetUser2(card);
    const bool playable = within(p, t.FirstTableau, t.LastTableau) || within(p, t.FirstCell, t.LastCell) ||
                          (t.WastePile != 0 && p == t.WastePile);
    if (!playable) return;
    t.MovingCard = card;
    // Any card that fits goes home: no safety test.
    for (int f = t.FirstFoundation; f <= t.LastFoundation && engine::IsPile(f); ++f) {
        const engine::Pile& foundation = engine::pile(f);
        if (foundation.CardCount > 0) {
            t.TargetCard = engine::TopCard(f);
            if (!CanPlace()) continue;
            engine::MoveOneCard(f);
        } else {
            // An empty foundation takes only a card whose value equals its EmptyAccepts.
            if (cardlib::GetCardValue(card) != foundation.EmptyAccepts) continue;
            GlideCard(card, f);
        }
        AfterMove();
        return;
    }
}

// The arrow keys and Escape always go to keyboard play; Space and Enter go to it only while the
// frame is shown, and otherwise redo or play AutoMove.
void KeyDown(Key key, bool control) {
    switch (key) {
        case Key::Left: return MoveFocus(Direction::Left);
        case Key::Right: return MoveFocus(Direction::Right);
        case Key::Up: return MoveFocus(Direction::Up);
        case Key::Down: return MoveFocus(Direction::Down);
        case Key::Escape: return PutBack();
        case Key::Space:
        case Key::Enter:
            if (keyboardFocus().Shown) return LiftOrDrop();
            break;
        default: break;
    }
    // Commands wait while any drag, a right press included, is under way.
    if (playState().DragState != DragKind::None) return;
    if ((key == Key::Z && control) || key == Key::Backspace) {
        if (menuEnabled("mnuUndo")) UndoCommand();
    } else if (key == Key::Space) {
        if (menuEnabled("mnuRedo")) RedoCommand();
    } else if (key == Key::Enter) {
        if (menuEnabled("mnuMove")) AutoMove();
    }
}

// A right press or no drag at all only resets the state; nothing glides.
void CancelDrag() {
    PlayState& s = playState();
    const engine::TableState& t = table();
    if (s.DragState == DragKind::Card) cardlib::ReturnDrag(window(), t.MovingCard, s.DragHomeX, s.DragHomeY);
    else if (s.DragState == DragKind::Block)
        cardlib::ReturnBlockDrag(window(), t.BlockCards.data(), t.BlockSize, s.DragHomeX, s.DragHomeY);
    s.DragState = DragKind::None;
    cardlib::AbortDrag();
}

void StockAction() {
    const engine::TableState& t = table();
    // Acts only when the pressed card belongs to the stock pile itself.
    if (t.StockPile == 0 || cardlib::GetUser2(t.MovingCard) != t.StockPile) return;
    // StockClickMethod 2 always deals to the tableau, 12 follows the game's StockDeal, and any
    // other value does nothing.
    switch (engine::gameState().GameMethods.StockClickMethod) {
        case 2: dealToTableau(); break;
        case 12:
            switch (playState().StockDeal) {
                case DealMethod::OneToWaste: turnToWaste(1); break;
                case DealMethod::ThreeToWaste: turnToWaste(3); break;
                case DealMethod::OneToEachTableauPile: dealToTableau(); break;
            }
            break;
        default: break;
    }
}

void EmptyPlaceAction(int x, int y) {
    // No card was found, so the drag InitDrag began is given up before anything else.
    cardlib::AbortDrag();
    // Only EmptyClickMethod 7 lets the empty stock redeal.
    if (engine::gameState().GameMethods.EmptyClickMethod != 7) return;
    if (stockDealsToWaste() && insideStockCard(x, y)) redeal();
}

void UndoCommand() {
    if (!busy()) UndoOne();
}

void RedoCommand() {
    if (!busy()) RedoOne();
}

void SnapshotCommand() {
    if (!busy()) TakeSnapshot();
}

void UndoToSnapshotCommand() {
    if (!busy()) UndoToSnapshot();
}

void KingOnlyCommand() {
    if (busy()) return;
    engine::GameState& game = engine::gameState();
    // KingOnly toggles between 0 and -1; switching it on makes each empty tableau pile accept only
    // value 13, switching it off lets it accept any card (0).
    const bool on = game.KingOnly == 0;
    game.KingOnly = on ? -1 : 0;
    ports::gameWindow().setControlChecked("mnuKing", on);
    const engine::TableState& t = table();
    // The loop stops past LastTableau or at the first number that is not a pile, and does nothing
    // when the game has no tableau.
    for (int p = t.FirstTableau; within(p, t.FirstTableau, t.LastTableau) && engine::IsPile(p); ++p)
        engine::pile(p).EmptyAccepts = on ? 13 : 0;
}

}  // namespace play

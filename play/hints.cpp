#include "play/hints.h"

#include "engine/card_library.h"
#include "engine/game_state.h"
#include "engine/pile_table.h"
#include "play/mouse_play.h"
#include "play/move_rules.h"
#include "play/play_state.h"

namespace play {
namespace {

using engine::pile;
using engine::table;

bool isPile(int p) { return p >= 1 && engine::IsPile(p); }
bool isFaceUp(int card) { return card != 0 && cardlib::GetCardStatus(card) != 0; }
bool within(int p, int first, int last) { return first != 0 && p >= first && p <= last; }

// The waste, stock or reserve, where the game has it.
bool hintFromSingle(int p) { return isPile(p) && HintFromPile(p); }

// Hints from every pile of first..last, in order.
bool hintFromRange(int first, int last) {
    for (int p = first; first != 0 && p <= last; ++p)
        if (isPile(p) && HintFromPile(p)) return true;
    return false;
}

}  // namespace

void HintMove() {
    if (engine::gameState().Busy) return;
    const engine::TableState& t = table();
    const bool moved = (engine::gameState().GameKind >= 0 && t.FirstTableau != 0 && HintBlock()) ||
                       hintFromSingle(t.WastePile) || hintFromSingle(t.StockPile) || hintFromSingle(t.ReservePile) ||
                       hintFromRange(t.FirstTableau, t.LastTableau) || hintFromRange(t.FirstCell, t.LastCell);
    if (!moved && isPile(t.StockPile) && isPile(t.WastePile)) HintDeal();
    // A block search leaves the right-button state behind, as the automatic move does.
    playState().DragState = DragKind::None;
}

bool HintBlock() {
    const engine::TableState& t = table();
    for (int k = t.FirstTableau; within(k, t.FirstTableau, t.LastTableau) && isPile(k); ++k) {
        const engine::Pile& from = pile(k);
        // A block is the card of a slot with the cards on it; AutoMoveCard carries it exactly as
        // a right-click on that card would, to a column with cards first, then an empty one.
        for (int slot = 1; slot < from.CardCount; ++slot)
            if (isFaceUp(from.Cards[slot]) && AutoMoveCard(from.Cards[slot])) return true;
    }
    return false;
}

bool HintFromPile(int p) {
    engine::TableState& t = table();
    const int card = engine::TopCard(p);
    // A face-down top card, left by a redo that has yet to turn it up, is no more the player's
    // to move than under the mouse.
    if (!isFaceUp(card)) return false;
    t.MovingCard = card;
    if (t.FirstFoundation != 0 && !within(p, t.FirstFoundation, t.LastFoundation) &&
        MoveToRange(t.FirstFoundation, t.LastFoundation))
        return true;
    if (t.FirstTableau != 0 && MoveToRange(t.FirstTableau, t.LastTableau)) return true;
    return t.FirstCell != 0 && MoveToRange(t.FirstCell, t.LastCell);
}

void HintDeal() {
    engine::TableState& t = table();
    const int top = engine::TopCard(t.StockPile);
    if (!isPile(t.StockPile) || top == 0 || isFaceUp(top)) return;
    t.MovingCard = top;
    StockAction();
}

}  // namespace play

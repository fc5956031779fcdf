/*
 * Turns pile and card positions into screen points, and plays mouse gestures through the same
 * handlers the window calls. The point helpers read card places from the card library and sizes
 * from the table. Each gesture presses, moves and releases in order, and each press first leaves
 * keyboard play.
 */
#include "play/scripted_gestures.h"

#include <algorithm>

#include "engine/card_library.h"
#include "play/keyboard_play.h"
#include "play/mouse_play.h"

namespace play {
namespace {

engine::Point placeOf(int card) { return {cardlib::GetCardX(card), cardlib::GetCardY(card)}; }

// A press of the mouse ends play by the keyboard, as in the window.
void press(MouseButton button, engine::Point at) {
    LeaveKeyboardPlay();
    MouseDown(button, at.x, at.y);
}
void release(engine::Point at) { MouseUp(at.x, at.y); }

}  // namespace

std::optional<engine::Point> CardPoint(int p, int slot) {
    if (!engine::IsPile(p) || slot < 1 || slot > engine::pile(p).CardCount) return std::nullopt;
    const engine::TableState& t = engine::table();
    const engine::Pile& pile = engine::pile(p);
    const engine::Point card = placeOf(pile.Cards[slot]);
    // The top card shows whole, so its centre is aimed at.
    if (slot == pile.CardCount) return engine::Point{card.x + t.CardWidth / 2, card.y + t.CardHeight / 2};
    const engine::Point next = placeOf(pile.Cards[slot + 1]);
    // A card fanned downward shows next.y - card.y rows, capped at a card's height; a 16-row
    // offset aims 8 rows below its top edge.
    if (next.y > card.y) return engine::Point{card.x + t.CardWidth / 2, card.y + std::min(next.y - card.y, t.CardHeight) / 2};
    if (next.x > card.x) return engine::Point{card.x + std::min(next.x - card.x, t.CardWidth) / 2, card.y + t.CardHeight / 2};
    // The next card covers this one without moving down or right, so no part of it shows.
    return std::nullopt;
}

engine::Point PlacePoint(int p) {
    const engine::TableState& t = engine::table();
    return {engine::pile(p).Left + t.CardWidth / 2, engine::pile(p).Top + t.CardHeight / 2};
}

std::optional<engine::Point> EmptyPoint(int p) {
    const engine::Pile& pile = engine::pile(p);
    if (pile.CardCount == 0) return PlacePoint(p);
    const engine::TableState& t = engine::table();
    const engine::Point top = placeOf(pile.Cards[pile.CardCount]);
    const int below = top.y + t.CardHeight;  // the first row under the top card
    // Fewer than two free rows below the top card leave no point worth aiming at.
    if (pile.Bottom - below < 2) return std::nullopt;
    return engine::Point{top.x + t.CardWidth / 2, (below + pile.Bottom) / 2};
}

engine::Point DropPoint(int card, engine::Point press, int q) {
    const engine::Pile& target = engine::pile(q);
    // An empty target is aimed at the middle of its whole area.
    if (target.CardCount == 0) return {(target.Left + target.Right) / 2, (target.Top + target.Bottom) / 2};
    const engine::Point from = placeOf(card);
    const engine::Point onto = placeOf(target.Cards[target.CardCount]);
    // Keeps the press's offset within the card: pressed 10 right of its corner, it is released 10
    // right of the target top card's corner.
    return {press.x + onto.x - from.x, press.y + onto.y - from.y};
}

void Drag(engine::Point from, engine::Point to) {
    press(MouseButton::Left, from);
    MouseMove(to.x, to.y);
    release(to);
}

void Click(engine::Point at) {
    press(MouseButton::Left, at);
    release(at);
}

void RightClick(engine::Point at) {
    press(MouseButton::Right, at);
    release(at);
}

void DoubleClick(engine::Point at) {
    Click(at);
    // The second press reaches the handlers only as DblClick, followed by its release.
    DblClick();
    release(at);
}

}  // namespace play

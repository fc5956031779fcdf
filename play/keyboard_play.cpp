#include "play/keyboard_play.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "engine/card_library.h"
#include "engine/game_state.h"
#include "engine/pile_table.h"
#include "play/mouse_play.h"
#include "play/move_rules.h"
#include "play/play_state.h"
#include "play/scripted_gestures.h"

namespace play {
namespace {

using engine::pile;
using engine::table;

int topSlot(int p) { return pile(p).CardCount; }

// Whether a press on the card in the slot would lift it, with the cards on it.
bool liftable(int p, int slot) {
    if (slot < 1 || slot > topSlot(p) || !CardPoint(p, slot)) return false;
    const int card = pile(p).Cards[static_cast<std::size_t>(slot)];
    if (cardlib::GetCardStatus(card) == 0) return false;
    if (slot == topSlot(p)) return true;
    table().MovingCard = card;
    return CanPickUpBlock();
}

// The middle of a pile's first card: where rows and columns of the layout are told apart.
engine::Point anchor(int p) { return PlacePoint(p); }

bool sameRow(int p, int q) { return std::abs(anchor(p).y - anchor(q).y) < table().CardHeight / 2; }

// The pile of p's row next to it that way, round from one end of the row to the other.
int besideInRow(int p, int step) {
    int nearest = 0;
    int farthest = 0;
    const int x = anchor(p).x;
    for (int q = 1; engine::IsPile(q); ++q) {
        if (q == p || !sameRow(p, q)) continue;
        const int dx = (anchor(q).x - x) * step;
        if (dx > 0 && (nearest == 0 || dx < (anchor(nearest).x - x) * step)) nearest = q;
        if (dx < 0 && (farthest == 0 || dx < (anchor(farthest).x - x) * step)) farthest = q;
    }
    return nearest != 0 ? nearest : farthest;
}

// The pile of the nearest row above (step -1) or below (step 1) p, the nearest to p's column.
int nextRow(int p, int step) {
    const engine::Point from = anchor(p);
    int best = 0;
    for (int q = 1; engine::IsPile(q); ++q) {
        const engine::Point to = anchor(q);
        const int dy = (to.y - from.y) * step;
        if (q == p || sameRow(p, q) || dy <= 0) continue;
        if (best == 0) {
            best = q;
            continue;
        }
        const int bestDy = (anchor(best).y - from.y) * step;
        const bool nearerRow = dy < bestDy && !sameRow(q, best);
        const bool nearerColumn = sameRow(q, best) && std::abs(to.x - from.x) < std::abs(anchor(best).x - from.x);
        if (nearerRow || nearerColumn) best = q;
    }
    return best;
}

KeyboardFocus onPile(const KeyboardFocus& from, int p) {
    if (p == 0) return from;
    KeyboardFocus to = from;
    to.Pile = p;
    to.Slot = topSlot(p);
    return to;
}

// The pile framed and its slot, kept within the table as it is now.
KeyboardFocus present() {
    KeyboardFocus focus = keyboardFocus();
    if (!engine::IsPile(focus.Pile)) focus.Pile = 1;
    if (!engine::IsPile(focus.Pile)) return focus;
    if (focus.Lifted || focus.Slot > topSlot(focus.Pile) || !liftable(focus.Pile, focus.Slot))
        focus.Slot = topSlot(focus.Pile);
    return focus;
}

// Where a card lifted by the keyboard floats over pile q: a little off the place it would be
// released at, so that the card it would go on still shows.
engine::Point releasePoint(int q) {
    if (pile(q).CardCount == 0) return PlacePoint(q);
    // As far from the press as the lifted card was from the top card of q before it was lifted.
    const engine::Point press = keyboardFocus().Press;
    const PlayState& s = playState();
    const int top = engine::TopCard(q);
    return {press.x + cardlib::GetCardX(top) - s.DragHomeX, press.y + cardlib::GetCardY(top) - s.DragHomeY};
}

void hover(int q) {
    const engine::Point at = releasePoint(q);
    MouseMove(at.x + table().CardWidth / 6, at.y + table().CardHeight / 6);
}

void lift() {
    KeyboardFocus& focus = keyboardFocus();
    const int p = focus.Pile;
    const auto point = focus.Slot > 0 ? CardPoint(p, focus.Slot) : std::optional<engine::Point>(PlacePoint(p));
    if (!point) return;
    MouseDown(MouseButton::Left, point->x, point->y);
    const DragKind drag = playState().DragState;
    if (drag == DragKind::Card || drag == DragKind::Block) {
        focus.Lifted = true;
        focus.Press = *point;
        hover(p);
        return;
    }
    MouseUp(point->x, point->y);  // a press that lifts nothing is a click: the stock deals
    focus.Slot = topSlot(p);
}

void drop() {
    KeyboardFocus& focus = keyboardFocus();
    const engine::Point at = releasePoint(focus.Pile);
    MouseMove(at.x, at.y);
    focus.Lifted = false;
    MouseUp(at.x, at.y);
    focus.Slot = topSlot(focus.Pile);
}

}  // namespace

KeyboardFocus& keyboardFocus() {
    static KeyboardFocus focus;
    return focus;
}

KeyboardFocus FocusAfter(const KeyboardFocus& from, Direction direction) {
    const int p = from.Pile;
    if (!engine::IsPile(p)) return from;
    switch (direction) {
        case Direction::Left: return onPile(from, besideInRow(p, -1));
        case Direction::Right: return onPile(from, besideInRow(p, 1));
        case Direction::Up:
            if (!from.Lifted && liftable(p, from.Slot - 1)) {
                KeyboardFocus to = from;
                --to.Slot;
                return to;
            }
            return onPile(from, nextRow(p, -1));
        case Direction::Down:
            if (!from.Lifted && from.Slot >= 1 && from.Slot < topSlot(p)) {
                KeyboardFocus to = from;
                ++to.Slot;
                return to;
            }
            return onPile(from, nextRow(p, 1));
    }
    return from;
}

std::optional<Rect> FocusFrame() {
    const KeyboardFocus focus = present();
    if (!focus.Shown || !engine::IsPile(focus.Pile)) return std::nullopt;
    const engine::TableState& t = table();
    const engine::Pile& framed = pile(focus.Pile);
    if (focus.Slot == 0) return Rect{framed.Left, framed.Top, t.CardWidth, t.CardHeight};
    const int first = framed.Cards[static_cast<std::size_t>(focus.Slot)];
    const int last = framed.Cards[static_cast<std::size_t>(framed.CardCount)];
    const int left = std::min(cardlib::GetCardX(first), cardlib::GetCardX(last));
    const int top = std::min(cardlib::GetCardY(first), cardlib::GetCardY(last));
    const int right = std::max(cardlib::GetCardX(first), cardlib::GetCardX(last)) + t.CardWidth;
    const int bottom = std::max(cardlib::GetCardY(first), cardlib::GetCardY(last)) + t.CardHeight;
    return Rect{left, top, right - left, bottom - top};
}

void MoveFocus(Direction direction) {
    if (engine::gameState().Busy) return;
    KeyboardFocus& focus = keyboardFocus();
    const bool wasShown = focus.Shown;
    focus = present();
    focus.Shown = true;
    if (!wasShown) return;  // the first key shows where the frame is
    focus = FocusAfter(focus, direction);
    if (focus.Lifted) hover(focus.Pile);
}

void LiftOrDrop() {
    if (engine::gameState().Busy) return;
    KeyboardFocus& focus = keyboardFocus();
    focus = present();
    focus.Shown = true;
    if (!engine::IsPile(focus.Pile)) return;
    if (focus.Lifted) drop();
    else lift();
}

void PutBack() {
    KeyboardFocus& focus = keyboardFocus();
    if (!focus.Lifted) {
        focus.Shown = false;
        return;
    }
    focus.Lifted = false;
    CancelDrag();
}

void LeaveKeyboardPlay() {
    PutBack();
    keyboardFocus().Shown = false;
}

}  // namespace play

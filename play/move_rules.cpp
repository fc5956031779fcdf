#include "play/move_rules.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "engine/card_library.h"
#include "engine/game_state.h"
#include "engine/pile_table.h"
#include "engine/ports/game_window.h"
#include "engine/undo_history.h"
#include "play/autoplay.h"
#include "play/play_state.h"

namespace play {
namespace {

using engine::pile;
using engine::table;

// ---- The rule tables ------------------------------------------------------------------------

// How the value of a card D placed on a card T must follow T's value.
enum class Step {
    Down,  // D one below T
    DownWrap,  // D one below T, or a King on an Ace
    Up,  // D one above T
    UpWrap,  // D one above T, or an Ace on a King
    UpOrDown,  // one above or one below
    UpOrDownWrap,  // one above or one below, or a King and an Ace either way
};

enum class Suits { Any, Same, AlternateColour, SameColour, Different };

struct BuildRule {
    std::int32_t rule;
    Step step;
    Suits suits;
    bool belowThirteen = false;  // the pile takes nothing once it holds 13 cards
};

constexpr BuildRule kBuildRules[] = {
    // Tableau rules, building down.
    {100, Step::Down, Suits::Any},
    {101, Step::Down, Suits::Same},
    {102, Step::Down, Suits::AlternateColour},
    {103, Step::Down, Suits::SameColour},
    {104, Step::Down, Suits::Different},
    {150, Step::DownWrap, Suits::Any},
    {151, Step::DownWrap, Suits::Same},
    {152, Step::DownWrap, Suits::AlternateColour},
    {153, Step::DownWrap, Suits::SameColour},
    {154, Step::DownWrap, Suits::Different},
    {351, Step::UpOrDownWrap, Suits::Same},
    // Foundation rules, building up.
    {201, Step::Up, Suits::Same},
    {251, Step::UpWrap, Suits::Same},
    {256, Step::UpWrap, Suits::Same, true},
    {260, Step::UpWrap, Suits::Any, true},
    {11, Step::Up, Suits::Same},
    {12, Step::Up, Suits::AlternateColour},
    {13, Step::Up, Suits::SameColour},
    {14, Step::UpOrDown, Suits::Any},
    {16, Step::UpWrap, Suits::Same, true},
    {17, Step::UpWrap, Suits::AlternateColour, true},
    {18, Step::UpWrap, Suits::SameColour, true},
    // A random-base foundation that builds up regardless of suit, like 16 to 18.
    {19, Step::UpWrap, Suits::Any, true},
};

// The same-suit form of a tableau rule, which some group rules try first.
std::optional<std::int32_t> sameSuitForm(std::int32_t rule) {
    switch (rule) {
        case 100: case 102: case 103: case 104: return 101;
        case 150: case 152: case 153: case 154: return 151;
        default: return std::nullopt;
    }
}

enum class Lift { Never, AnyBlock, Sequence };

struct GroupRule {
    std::int32_t kind;
    Lift lift;
    Step step = Step::Down;  // between each card of the block and the card lying on it
    Suits suits = Suits::Any;
    bool limited = false;  // free cells and empty tableau piles limit the block's size
    bool prefersSameSuit = false;  // a card is offered to a same-suit card first
    int freePiles = 0;  // the first tableau piles, from which any block may be lifted
};

constexpr GroupRule kGroupRules[] = {
    {-1, Lift::Never},
    {0, Lift::AnyBlock},
    {1, Lift::Sequence, Step::Down, Suits::AlternateColour},
    {5, Lift::Sequence, Step::Down, Suits::AlternateColour, true},
    {6, Lift::Sequence, Step::Down, Suits::Same, true},
    {7, Lift::Sequence, Step::DownWrap, Suits::Same, false, true},
    {11, Lift::Sequence, Step::Down, Suits::Same, false, true},
    {12, Lift::Sequence, Step::Down, Suits::AlternateColour},
    {13, Lift::Sequence, Step::Down, Suits::SameColour},
    {14, Lift::Sequence, Step::Down, Suits::Different},
    {15, Lift::Sequence, Step::Down, Suits::Any},
    {16, Lift::Sequence, Step::DownWrap, Suits::Same, false, true},
    {17, Lift::Sequence, Step::DownWrap, Suits::AlternateColour},
    {18, Lift::Sequence, Step::DownWrap, Suits::SameColour},
    {19, Lift::Sequence, Step::DownWrap, Suits::Different},
    {20, Lift::Sequence, Step::DownWrap, Suits::Any},
    {21, Lift::Sequence, Step::DownWrap, Suits::Same, true, true},
    {22, Lift::Sequence, Step::DownWrap, Suits::AlternateColour, true},
    {23, Lift::Sequence, Step::DownWrap, Suits::SameColour, true},
    {24, Lift::Sequence, Step::DownWrap, Suits::Different, true},
    {25, Lift::Sequence, Step::DownWrap, Suits::Any, true},
    {104, Lift::Sequence, Step::DownWrap, Suits::AlternateColour, true, false, 4},
    {105, Lift::Sequence, Step::UpOrDown, Suits::Any, true},
};

constexpr GroupRule kNoBlocks{0, Lift::Never};

const GroupRule& groupRule() {
    const std::int32_t kind = engine::gameState().GameKind;
    const auto found = std::find_if(std::begin(kGroupRules), std::end(kGroupRules),
                                    [kind](const GroupRule& rule) { return rule.kind == kind; });
    return found != std::end(kGroupRules) ? *found : kNoBlocks;
}

// ---- Card tests -----------------------------------------------------------------------------

bool follows(Step step, int d, int t) {
    const int vd = cardlib::GetCardValue(d);
    const int vt = cardlib::GetCardValue(t);
    const bool below = vd + 1 == vt;
    const bool above = vd == vt + 1;
    const bool kingOnAce = vt == 1 && vd == 13;
    const bool aceOnKing = vt == 13 && vd == 1;
    switch (step) {
        case Step::Down: return below;
        case Step::DownWrap: return below || kingOnAce;
        case Step::Up: return above;
        case Step::UpWrap: return above || aceOnKing;
        case Step::UpOrDown: return above || below;
        case Step::UpOrDownWrap: return above || below || kingOnAce || aceOnKing;
    }
    return false;
}

bool suitsMatch(Suits suits, int d, int t) {
    switch (suits) {
        case Suits::Any: return true;
        case Suits::Same: return cardlib::GetCardSuit(d) == cardlib::GetCardSuit(t);
        case Suits::AlternateColour: return cardlib::GetCardColor(d) != cardlib::GetCardColor(t);
        case Suits::SameColour: return cardlib::GetCardColor(d) == cardlib::GetCardColor(t);
        case Suits::Different: return cardlib::GetCardSuit(d) != cardlib::GetCardSuit(t);
    }
    return false;
}

// Whether the rule lets MovingCard go on TargetCard, whose pile holds cardCount cards.
bool placeableBy(std::int32_t rule, int cardCount) {
    const auto found = std::find_if(std::begin(kBuildRules), std::end(kBuildRules),
                                    [rule](const BuildRule& r) { return r.rule == rule; });
    if (found == std::end(kBuildRules)) return false;
    if (found->belowThirteen && cardCount >= 13) return false;
    const int d = table().MovingCard;
    const int t = table().TargetCard;
    return follows(found->step, d, t) && suitsMatch(found->suits, d, t);
}

// As CanPlace, but TargetCard's pile is judged by the same-suit form of its rule, when it has one.
bool placeableBySameSuit() {
    const engine::Pile& target = pile(cardlib::GetUser2(table().TargetCard));
    const auto rule = sameSuitForm(target.BuildRule);
    return rule && placeableBy(*rule, target.CardCount);
}

// ---- Piles ----------------------------------------------------------------------------------

bool within(int p, int first, int last) { return first != 0 && p >= first && p <= last && engine::IsPile(p); }
bool isTableau(int p) { return within(p, table().FirstTableau, table().LastTableau); }
bool isFoundation(int p) { return within(p, table().FirstFoundation, table().LastFoundation); }
bool isCell(int p) { return within(p, table().FirstCell, table().LastCell); }
bool isEmpty(int p) { return pile(p).CardCount == 0; }
int pileOf(int card) { return cardlib::GetUser2(card); }
bool isCovered(int card) { return cardlib::GetCardBlocked(card) != 0; }

// Whether the empty pile p takes MovingCard by a plain empty rule: any card, or its value.
bool takesWhenEmpty(int p) {
    const std::int32_t accepts = pile(p).EmptyAccepts;
    return accepts == 0 || accepts == cardlib::GetCardValue(table().MovingCard);
}

// Whether the block limit of the group rule applies to a block lifted from, or going to, pile p.
bool limitApplies(const GroupRule& rule, int p) {
    return rule.limited && !(isTableau(p) && p < table().FirstTableau + rule.freePiles);
}

platform::WindowHandle window() { return ports::gameWindow().handle(); }

void sendCardBack() {
    const PlayState& s = playState();
    cardlib::ReturnDrag(window(), table().MovingCard, s.DragHomeX, s.DragHomeY);
}

void sendBlockBack() {
    const PlayState& s = playState();
    const engine::TableState& t = table();
    cardlib::ReturnBlockDrag(window(), t.BlockCards.data(), t.BlockSize, s.DragHomeX, s.DragHomeY);
}

// Offers MovingCard, refused by the empty pile p, to p's neighbours in its row: the next pile,
// then the one before.
bool offerToNeighbours(int p) {
    const engine::TableState& t = table();
    int first = 0;
    int last = 0;
    if (isTableau(p)) {
        first = t.FirstTableau;
        last = t.LastTableau;
    } else if (isFoundation(p)) {
        first = t.FirstFoundation;
        last = t.LastFoundation;
    } else {
        return false;
    }
    return (p < last && TryDropOnPile(p + 1)) || (p > first && TryDropOnPile(p - 1));
}

// Where an empty pile with a special empty rule takes MovingCard.
bool takesBySpecialRule(int p) {
    const engine::TableState& t = table();
    const int from = pileOf(t.MovingCard);
    switch (pile(p).EmptyAccepts) {
        case -1: return from != 0 && (from == t.StockPile || from == t.WastePile);
        case -3: return cardlib::GetCardSuit(t.MovingCard) == p - t.FirstCell + 1;
        default: return false;
    }
}

// The block's way to another tableau pile: piles with cards first, then empty ones it fits.
bool moveBlockToTableau() {
    const engine::TableState& t = table();
    const int from = pileOf(t.MovingCard);
    for (int q = t.FirstTableau; isTableau(q); ++q)
        if (!isEmpty(q) && q != from && MoveBlockTo(q)) return true;
    for (int q = t.FirstTableau; isTableau(q); ++q)
        if (isEmpty(q) && !ExceedsDropLimit(q) && MoveBlockTo(q)) return true;
    return false;
}

bool moveTopCard(int p) {
    const engine::TableState& t = table();
    if (isCovered(t.MovingCard) || isFoundation(p)) return false;
    if (t.FirstFoundation != 0 && MoveToRange(t.FirstFoundation, t.LastFoundation)) return true;
    if (t.FirstTableau != 0 && MoveToRange(t.FirstTableau, t.LastTableau)) return true;
    return t.FirstCell != 0 && !isCell(p) && MoveToRange(t.FirstCell, t.LastCell);
}

// Moves MovingCard onto the uncovered top card of the first pile of first..last that passes
// the test; false when none does.
template <typename Test>
bool moveOntoFirst(int first, int last, Test test) {
    engine::TableState& t = table();
    const int from = pileOf(t.MovingCard);
    for (int q = first; q <= last; ++q) {
        if (!engine::IsPile(q) || isEmpty(q) || q == from) continue;
        t.TargetCard = engine::TopCard(q);
        if (test() && !isCovered(t.TargetCard)) {
            engine::MoveOneCard(q);
            return true;
        }
    }
    return false;
}

}  // namespace

bool CanPlace() {
    const int p = pileOf(table().TargetCard);
    return engine::IsPile(p) && placeableBy(pile(p).BuildRule, pile(p).CardCount);
}

int CountOpenPiles(int first, int last) {
    int open = 0;
    for (int p = first; p <= last; ++p)
        if (engine::IsPile(p) && isEmpty(p) && takesWhenEmpty(p)) ++open;
    return open;
}

int BlockCapacity(bool toEmpty, bool countEmptyTableau) {
    const engine::TableState& t = table();
    const int cells = CountOpenPiles(t.FirstCell, t.LastCell);
    const int columns = CountOpenPiles(t.FirstTableau, t.LastTableau);
    if (!countEmptyTableau) return cells + 1;
    // The empty pile the block goes to cannot also hold part of it on the way.
    return (cells + 1) * (toEmpty ? columns : columns + 1);
}

bool ExceedsDropLimit(int q) {
    return limitApplies(groupRule(), q) && table().BlockSize > BlockCapacity(true);
}

bool CanPickUpBlock() {
    const engine::TableState& t = table();
    const int p = pileOf(t.MovingCard);
    const int slot = cardlib::GetUser3(t.MovingCard);
    if (!engine::IsPile(p) || slot < 1 || slot > pile(p).CardCount) return false;
    const engine::Pile& from = pile(p);
    const int size = from.CardCount - slot + 1;
    const GroupRule& rule = groupRule();
    if (rule.lift == Lift::Never) return size < 2;
    if (rule.lift == Lift::AnyBlock || (isTableau(p) && p < t.FirstTableau + rule.freePiles)) return true;
    if (limitApplies(rule, p)) {
        // Empty columns that take only Kings do not help to carry a block.
        const int firstLimited = t.FirstTableau + rule.freePiles;
        const bool countEmptyTableau = !engine::IsPile(firstLimited) || pile(firstLimited).EmptyAccepts != 13;
        if (size > BlockCapacity(false, countEmptyTableau)) return false;
    }
    for (int i = slot; i < from.CardCount; ++i) {
        const int lower = from.Cards[i];
        const int upper = from.Cards[i + 1];
        if (!follows(rule.step, upper, lower) || !suitsMatch(rule.suits, upper, lower)) return false;
    }
    return true;
}

bool PickUpForbidden() {
    const int p = pileOf(table().MovingCard);
    if (!isFoundation(p)) return false;
    switch (engine::gameState().GameMethods.NoPickUpMethod) {
        case 1: return true;
        case 3: return pile(p).CardCount == 1;
        default: return false;
    }
}

void PrepareBlock() {
    engine::TableState& t = table();
    playState().DragState = DragKind::Block;
    const int p = pileOf(t.MovingCard);
    const int slot = cardlib::GetUser3(t.MovingCard);
    const bool onPile = engine::IsPile(p) && slot >= 1 && slot <= pile(p).CardCount;
    t.BlockSize = onPile ? pile(p).CardCount - slot + 1 : 0;
    if (onPile) std::copy_n(pile(p).Cards.begin() + slot, t.BlockSize, t.BlockCards.begin());
}

void DropCard() {
    if (CanPlace()) engine::MoveOneCard(0);
    else if (!AutoMoveCard(table().MovingCard)) sendCardBack();
}

void DropCardOnPile(int x, int y) {
    engine::TableState& t = table();
    const int p = engine::PileAt(x, y);
    if (p == 0) return sendCardBack();
    if (!isEmpty(p)) {
        t.TargetCard = engine::TopCard(p);
        if (CanPlace()) engine::MoveOneCard(p);
        else sendCardBack();
        return;
    }
    if (takesWhenEmpty(p) || takesBySpecialRule(p)) return engine::MoveOneCard(p);
    // A King-only column or an Ace-only foundation passes the card on to its neighbours.
    const bool passesOn = pile(p).EmptyAccepts > 0;
    if (!passesOn || !offerToNeighbours(p)) sendCardBack();
}

void DropBlock() {
    const engine::TableState& t = table();
    if (CanPlace()) {
        // A block never goes to a foundation.
        if (isFoundation(pileOf(t.TargetCard))) sendBlockBack();
        else engine::MoveBlockCards(0);
        return;
    }
    if (!AutoMoveCard(t.MovingCard)) sendBlockBack();
}

void DropBlockOnPile(int x, int y) {
    engine::TableState& t = table();
    const int p = engine::PileAt(x, y);
    if (!isTableau(p) || p == pileOf(t.MovingCard) || ExceedsDropLimit(p)) return sendBlockBack();
    if (!isEmpty(p)) t.TargetCard = engine::TopCard(p);
    if (isEmpty(p) ? takesWhenEmpty(p) : CanPlace()) engine::MoveBlockCards(p);
    else sendBlockBack();
}

bool AutoMoveCard(int card) {
    engine::TableState& t = table();
    t.MovingCard = card;
    const int p = pileOf(card);
    if (!engine::IsPile(p)) return false;
    if (cardlib::GetUser3(card) == pile(p).CardCount) return moveTopCard(p);
    if (!CanPickUpBlock()) return false;
    PrepareBlock();
    playState().DragState = DragKind::RightPress;
    if (!moveBlockToTableau()) return false;
    AfterMove();
    return true;
}

bool MoveToRange(int first, int last) {
    const engine::TableState& t = table();
    const bool wholeTableau = first == t.FirstTableau && last == t.LastTableau;
    const bool moved = (wholeTableau && groupRule().prefersSameSuit && moveOntoFirst(first, last, placeableBySameSuit)) ||
                       moveOntoFirst(first, last, CanPlace);
    if (moved) {
        AfterMove();
        return true;
    }
    for (int q = first; q <= last; ++q) {
        if (engine::IsPile(q) && isEmpty(q) && takesWhenEmpty(q)) {
            GlideCard(t.MovingCard, q);
            AfterMove();
            return true;
        }
    }
    return false;
}

bool MoveBlockTo(int q) {
    engine::TableState& t = table();
    if (!engine::IsPile(q)) return false;
    bool takes = false;
    if (isEmpty(q)) {
        takes = takesWhenEmpty(q);
    } else {
        t.TargetCard = engine::TopCard(q);
        takes = (groupRule().prefersSameSuit && placeableBySameSuit()) || CanPlace();
    }
    if (takes) engine::MoveBlockCards(q);
    return takes;
}

bool TryDropOnPile(int q) {
    engine::TableState& t = table();
    if (!engine::IsPile(q)) return false;
    if (!isEmpty(q)) t.TargetCard = engine::TopCard(q);
    const bool takes = isEmpty(q) ? takesWhenEmpty(q) : CanPlace();
    if (takes) engine::MoveOneCard(q);
    return takes;
}

void GlideCard(int card, int p) {
    const int from = pileOf(card);
    if (!engine::IsPile(p) || !engine::IsPile(from) || engine::TopCard(from) != card) return;
    engine::RecordMove(engine::kCardMove, card, from, p, 0, -1);
    engine::TakeCard(card, true);
    engine::PutCard(card, p, true);
}

}  // namespace play

/*
 * Keeps the pile records and the card library's per-card records in step. PutCard and TakeCard set
 * a card's User2 and User3 to its pile and slot, and block or unblock the card beneath it. The
 * move operations built on them write each step to the undo history through RecordMove. placeOf
 * turns a pile's Left, Top and spreads into card positions; ColumnX and RowY give layouts their
 * evenly spaced coordinates. LayoutSize lets a TrialTableSize stand in for the real window while a
 * layout is tried.
 */
#include "engine/pile_table.h"

#include <algorithm>

#include "engine/card_library.h"
#include "engine/deal.h"
#include "engine/game_state.h"
#include "engine/ports/game_window.h"
#include "engine/undo_history.h"
#include "platform/hooks.h"

namespace engine {
namespace {

constexpr std::int32_t flag(bool value) { return value ? -1 : 0; }

platform::WindowHandle window() { return ports::gameWindow().handle(); }

// Shared by LayoutSize and TrialTableSize; it is empty unless a trial layout is in force.
std::optional<TableSize>& trialSize() {
    static std::optional<TableSize> size;
    return size;
}

bool isFaceUp(int card) { return cardlib::GetCardStatus(card) != 0; }

void repaintInPlace(int card) {
    cardlib::DrawCard(window(), card, cardlib::GetCardX(card), cardlib::GetCardY(card));
}

// An empty range (first above last) is valid and does nothing.
bool isRange(int first, int last) { return first > last || (IsPile(first) && IsPile(last)); }

// x steps by SpreadX per slot; y steps by FaceDownStep through the face-down bottom cards and by
// FaceUpStep above them. For FaceDownCount 2, FaceDownStep 5, FaceUpStep 20 and SpreadY 1, slot 2
// lies at Top + 5 and slot 4 at Top + 2*5 + 1*20 = Top + 30.
Point placeOf(const Pile& p, int slot) {
    const TableState& t = table();
    const int faceDown = std::max(p.FaceDownCount, 0);
    const int x = p.Left + (slot - 1) * p.SpreadX;
    // Face-down cards are stepped by FaceDownStep even with SpreadY 0, so that a pile with one
    // such card shows it above the rest.
    if (slot > faceDown) return {x, p.Top + faceDown * t.FaceDownStep + (slot - faceDown - 1) * p.SpreadY * t.FaceUpStep};
    return {x, p.Top + (slot - 1) * p.SpreadY * t.FaceDownStep};
}

// Takes the source's top card and puts it, turned over, on dest; false when the source is empty.
bool turnOverTop(int source, int dest) {
    const int card = TopCard(source);
    if (card == 0) return false;
    cardlib::SetCardDisabled(card, 0);
    cardlib::SetCardStatus(card, isFaceUp(card) ? 0 : 1);
    repaintInPlace(card);
    TakeCard(card, true);
    PutCard(card, dest, true);
    return true;
}

// Stops early when the source runs out, so the count returned is what was really turned, and that
// count is what gets recorded.
int turnOver(int n, int source, int dest) {
    int moved = 0;
    while (moved < n && turnOverTop(source, dest)) ++moved;
    return moved;
}

// The card or block moves onto dest, or onto the pile of the card it was dropped on.
int destinationOf(int dest) { return dest != 0 ? dest : cardlib::GetUser2(table().TargetCard); }

// Both the card's own User2/User3 record and the pile's top slot must agree, so a stale record
// fails, and card 0 never counts as a top card.
bool isTopCard(int card) {
    const int p = cardlib::GetUser2(card);
    return card != 0 && IsPile(p) && cardlib::GetUser3(card) == pile(p).CardCount && TopCard(p) == card;
}

// Whether BlockCards are the top BlockSize cards of MovingCard's pile, in order.
bool isTopBlock() {
    const TableState& t = table();
    const int p = cardlib::GetUser2(t.MovingCard);
    if (!IsPile(p) || t.BlockSize < 1 || t.BlockSize > pile(p).CardCount) return false;
    // For CardCount 10 and BlockSize 3, the block must equal slots 8, 9 and 10.
    const int bottom = pile(p).CardCount - t.BlockSize + 1;
    return std::equal(t.BlockCards.begin(), t.BlockCards.begin() + t.BlockSize, pile(p).Cards.begin() + bottom);
}

// Letters go through PaintCardBack: -19 gives the first foundation 2, the next 3, and so on; 11 to
// 24 give 1 to 14. Any other value paints nothing.
void paintMark(int p) {
    const TableState& t = table();
    const Pile& pl = t.PileTable[p];
    switch (pl.EmptyMark) {
        case 1: return PaintCardBack(15, pl.Left, pl.Top);
        case 2: return PaintCardBack(14, pl.Left, pl.Top);
        case 3: return cardlib::DrawSymbol(window(), 3, pl.Left, pl.Top);
        case 4: return cardlib::DrawBack(window(), 0, pl.Left, pl.Top);
        case 5: return PaintCardBack(pl.EmptyAccepts, pl.Left, pl.Top);
        case 6: return PaintCardBack(1, pl.Left, pl.Top);
        case 7: return PaintCardBack(13, pl.Left, pl.Top);
        case -19: return PaintCardBack(p - t.FirstFoundation + 2, pl.Left, pl.Top);
        case -18: return PaintCardBack(p, pl.Left, pl.Top);
        default:
            if (pl.EmptyMark >= 11 && pl.EmptyMark <= 24) PaintCardBack(pl.EmptyMark - 10, pl.Left, pl.Top);
    }
}

}  // namespace

// One record more than PileCount, so that piles keep their 1-based numbers. Every record starts
// empty, so no card or rule of the last game survives.
void NewPileTable() {
    TableState& t = table();
    t.PileTable.assign(static_cast<std::size_t>(std::max(t.PileCount, 0)) + 1, Pile{});
}

Point CardPlace(int p, int slot) { return placeOf(pile(p), slot); }

TableSize LayoutSize() {
    if (trialSize()) return *trialSize();
    const ports::GameWindow& w = ports::gameWindow();
    return {w.innerWidth(), w.innerHeight()};
}

// Saves the size already in force, so nested trials restore one another in reverse order.
TrialTableSize::TrialTableSize(TableSize size) : before_(trialSize()) { trialSize() = size; }
TrialTableSize::~TrialTableSize() { trialSize() = before_; }

// The free width is split into n + 1 gaps rounded by RoundEven. For width 640, n 4 and CardWidth
// 100, the gap is 240 / 5 = 48: column 1 lies at 48, column 2 at 196, and column 5 at 640.
int ColumnX(int n, int c) {
    const TableState& t = table();
    const auto gap = RoundEven(static_cast<double>(LayoutSize().width - n * t.CardWidth) / (n + 1));
    return static_cast<int>(c * gap + (c - 1) * t.CardWidth);
}

int RowY(int n, int r) {
    const TableState& t = table();
    const int free = LayoutSize().height - t.TopMargin - n * t.CardHeight;
    const auto gap = RoundEven(static_cast<double>(free) / (n + 1));
    return static_cast<int>(t.TopMargin + r * gap + (r - 1) * t.CardHeight);
}

// Edges do not count, and where areas overlap the lowest-numbered pile wins.
int PileAt(int x, int y) {
    const TableState& t = table();
    for (int p = 1; IsPile(p); ++p) {
        const Pile& pl = t.PileTable[p];
        if (pl.Left < x && x < pl.Right && pl.Top < y && y < pl.Bottom) return p;
    }
    return 0;
}

// The card that was on top becomes blocked. With animate, the card glides by ReturnDrag from
// wherever it is painted; otherwise it is drawn straight at its place.
void PutCard(int card, int p, bool animate) {
    if (!IsPile(p) || pile(p).CardCount >= kMaxPileCards) return;
    Pile& pl = pile(p);
    const int slot = ++pl.CardCount;
    pl.Cards[slot] = card;
    cardlib::SetUser2(card, p);
    cardlib::SetUser3(card, slot);
    if (slot > 1) cardlib::AdjustCardBlocked(pl.Cards[slot - 1], -1);
    const Point place = placeOf(pl, slot);
    if (animate) {
        cardlib::ReturnDrag(window(), card, place.x, place.y);
        // During a deal the window repaints between cards; input stays locked out by Busy.
        if (gameState().Busy) platform::processPendingMessages();
    } else {
        cardlib::DealCard(window(), card, place.x, place.y);
    }
}

// A card not on top leaves everything unchanged. The card beneath it is unblocked again.
void TakeCard(int card, bool keepOnScreen) {
    if (!isTopCard(card)) return;
    const int slot = cardlib::GetUser3(card);
    Pile& pl = pile(cardlib::GetUser2(card));
    if (slot > 1) cardlib::AdjustCardBlocked(pl.Cards[slot - 1], 0);
    pl.Cards[slot] = 0;
    --pl.CardCount;
    if (!keepOnScreen) cardlib::RemoveCard(window(), card);
}

// Deck counts from 1, so no more than Deck.size() - 1 cards are poured, whatever DeckSize says.
void PourDeck(int p, std::int32_t status) {
    const DealState& deal = dealState();
    const int size = std::min(deal.DeckSize, static_cast<int>(deal.Deck.size()) - 1);
    for (int i = 1; i <= size; ++i) {
        cardlib::SetCardStatus(deal.Deck[i], status);
        PutCard(deal.Deck[i], p, false);
    }
}

// The source top's face is read before dealing; faceChanged goes into every record. An empty
// source skips the remaining piles instead of stopping, so moved counts only cards dealt: 3 rounds
// over 4 piles from a 10-card source moves 10.
void DealRounds(int source, int rounds, int first, int last, std::int32_t status, bool animate) {
    if (!IsPile(source) || !isRange(first, last)) return;
    const std::int32_t sourceFace = cardlib::GetCardStatus(TopCard(source));
    const std::int32_t faceChanged = status == sourceFace ? 0 : -1;
    int moved = 0;
    for (int round = 1; round <= rounds; ++round) {
        for (int p = first; p <= last; ++p) {
            const int card = TopCard(source);
            if (card == 0) continue;
            cardlib::SetCardDisabled(card, 0);
            cardlib::SetCardStatus(card, status);
            repaintInPlace(card);  // a face-down card visibly turns up before it moves
            TakeCard(card, animate);
            // Each card gets its own record before it lands; the kDealRounds record after the loop
            // closes the deal with its count.
            RecordMove(kCardMove, card, source, p, faceChanged, flag(animate));
            if (status == 0) cardlib::SetCardDisabled(card, -1);
            PutCard(card, p, animate);
            ++moved;
        }
    }
    if (const int top = TopCard(source); top != 0) cardlib::SetCardDisabled(top, 0);
    RecordMove(kDealRounds, moved, sourceFace, flag(animate), faceChanged, flag(animate));
}

// The source is read before the card moves, because TakeCard and PutCard rewrite its User2.
void MoveOneCard(int dest) {
    TableState& t = table();
    const int source = cardlib::GetUser2(t.MovingCard);
    dest = destinationOf(dest);
    if (!IsPile(dest) || !isTopCard(t.MovingCard)) return;
    RecordMove(kCardMove, t.MovingCard, source, dest, 0, 0);
    TakeCard(t.MovingCard, false);
    PutCard(t.MovingCard, dest, false);
}

// Cards are taken from the top down, since TakeCard accepts only a top card, then put lowest
// first, so the block keeps its order on dest. Each card is recorded, then a kBlockMove record
// holds the block's size.
void MoveBlockCards(int dest) {
    TableState& t = table();
    const int source = cardlib::GetUser2(t.MovingCard);
    dest = destinationOf(dest);
    if (!IsPile(dest) || !isTopBlock()) return;
    for (int n = t.BlockSize - 1; n >= 0; --n) {
        TakeCard(t.BlockCards[n], false);
        RecordMove(kCardMove, t.BlockCards[n], source, dest, 0, 0);
    }
    for (int n = 0; n < t.BlockSize; ++n) PutCard(t.BlockCards[n], dest, false);
    RecordMove(kBlockMove, t.BlockSize, source, dest, 0, 0);
}

// Only empty piles are filled, in order, until the source empties. The kFillEmpty summary is
// written only if a card moved, and its count adds countSoFar.
void FillEmptyFrom(int source, bool flip, int first, int last, int countSoFar) {
    if (!IsPile(source) || !isRange(first, last)) return;
    int moved = 0;
    for (int p = first; p <= last && TopCard(source) != 0; ++p) {
        if (pile(p).CardCount != 0) continue;
        const int card = TopCard(source);
        TakeCard(card, true);
        if (flip) cardlib::SetCardStatus(card, isFaceUp(card) ? 0 : 1);
        PutCard(card, p, true);
        cardlib::SetCardDisabled(card, 0);
        RecordMove(kCardMove, card, source, p, flag(flip), -1);
        ++moved;
    }
    if (moved > 0) RecordMove(kFillEmpty, countSoFar + moved, 0, 0, 0, 0);
}

// A record is written even when nothing was turned.
void TurnOverCards(int n, int source, int dest) {
    if (!IsPile(source) || !IsPile(dest)) return;
    RecordMove(kTurnOver, turnOver(n, source, dest), source, dest, -1, -1);
}

void TurnOverAll(int source, int dest) {
    if (!IsPile(source) || !IsPile(dest)) return;
    RecordMove(kTurnOverAll, turnOver(pile(source).CardCount, source, dest), source, dest, -1, -1);
}

// Each card turned gets its own kTurnUp record.
void TurnUpTops(int first, int last) {
    if (!isRange(first, last)) return;
    for (int p = first; p <= last; ++p) {
        const int card = TopCard(p);
        if (card == 0 || isFaceUp(card)) continue;
        cardlib::SetCardDisabled(card, 0);
        cardlib::SetCardStatus(card, 1);
        repaintInPlace(card);
        // It may fall below 0, which counts as none.
        if (pile(p).FaceDownCount >= 0) --pile(p).FaceDownCount;
        RecordMove(kTurnUp, card, p, p, -1, 0);
    }
}

// A card turned up is unblocked and enabled. The record keeps the status as given, or the new face
// when none was given.
void FlipCard(int card, std::optional<std::int32_t> status) {
    const std::int32_t face = status ? (*status != 0 ? 1 : 0) : (isFaceUp(card) ? 0 : 1);
    cardlib::SetCardStatus(card, face);
    if (face == 1) {
        cardlib::AdjustCardBlocked(card, 0);
        cardlib::SetCardDisabled(card, 0);
    }
    repaintInPlace(card);
    RecordMove(kFlip, card, 0, 0, status.value_or(face), 0);
}

// CardCount must equal slot + 12, so the run is the whole rest of the pile, each card one rank
// below the card beneath it, which must be face up. For slot 3 the pile must hold exactly 15
// cards.
bool IsRun(int p, int slot, int suitMode) {
    if (!IsPile(p) || slot < 1 || pile(p).CardCount != slot + 12) return false;
    const Pile& pl = pile(p);
    for (int i = slot + 1; i <= slot + 12; ++i) {
        const int lower = pl.Cards[i - 1];
        const int upper = pl.Cards[i];
        if (!isFaceUp(lower) || cardlib::GetCardValue(lower) != cardlib::GetCardValue(upper) + 1) return false;
        const bool sameSuit = cardlib::GetCardSuit(lower) == cardlib::GetCardSuit(upper);
        const bool sameColour = cardlib::GetCardColor(lower) == cardlib::GetCardColor(upper);
        if ((suitMode == 0 && !sameSuit) || (suitMode == 1 && !sameColour) || (suitMode == 3 && sameColour))
            return false;
    }
    return true;
}

void PaintCardBack(int letter, int x, int y) {
    int symbol = 0;
    if (letter >= 1 && letter <= 13) symbol = letter + 3;
    else if (letter == 14) symbol = 2;
    else if (letter == 15) symbol = 1;
    if (symbol != 0) cardlib::DrawSymbol(window(), symbol, x, y);
}

// The decoration goes first so that the marks paint over it.
void PaintMarks() {
    if (table().Decoration) table().Decoration();
    for (int p = 1; IsPile(p); ++p) paintMark(p);
}

// Only marks 1 to 5 and -18 are repainted; the others are left as first painted.
void PaintPileMarks(int first, int last) {
    if (!isRange(first, last)) return;
    for (int p = first; p <= last; ++p) {
        const int mark = pile(p).EmptyMark;
        if ((mark >= 1 && mark <= 5) || mark == -18) paintMark(p);
    }
}

// Does nothing while RepaintSuppressed is set. Cards are painted from the bottom slot up, so each
// one covers the card beneath it.
void RepaintTable() {
    if (gameState().RepaintSuppressed) return;
    PaintMarks();
    for (int p = 1; IsPile(p); ++p) {
        const Pile& pl = pile(p);
        for (int slot = 1; slot <= pl.CardCount; ++slot) repaintInPlace(pl.Cards[slot]);
    }
}

}  // namespace engine

#pragma once
// The piles of the current game: where each lies on the game window, how its cards are fanned,
// which cards it holds, and the rule codes the move rules read. Every change to the piles goes
// through the operations below, which keep the card library's records in step: a card on pile p
// in slot k carries User2 = p and User3 = k, the card under a pile's top card is blocked, and a
// card dealt face down is disabled until it is turned up.
//
// The operations trust their callers as the game's own code does, but refuse, without effect,
// a pile that does not exist, a full pile, or a card that is not on top of its pile, so that a
// wrong value can never reach outside the table.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

constexpr int kMaxPileCards = 208;

// Face status requested from PourDeck and DealRounds.
constexpr std::int32_t kFaceUp = -1;
constexpr std::int32_t kFaceDown = 0;

struct Pile {
    std::int32_t Left = 0;  // x of the first card; the area's left edge
    std::int32_t Top = 0;  // y of the first card; the area's top edge
    std::int32_t Right = 0;
    std::int32_t Bottom = 0;
    std::int32_t CardCount = 0;
    std::int32_t SpreadX = 0;  // pixels from one card to the next
    std::int32_t SpreadY = 0;  // 0: every card at Top; 1: each card below the one before
    std::int32_t FaceDownCount = 0;  // bottom cards laid with the face-down step; below 1: none
    std::int32_t EmptyMark = 0;  // what is painted under the pile
    std::int32_t EmptyAccepts = 0;  // 0 any card, 1 to 13 that rank, 14 none, below 0 special rules
    std::int32_t BuildRule = 0;  // what may be put on the top card; 0 nothing
    std::int32_t AutoPlayFrom = 0;  // -1: the top card may go home by autoplay
    std::array<std::int32_t, kMaxPileCards + 1> Cards{};  // slots 1 to CardCount, slot 1 the bottom
};

struct Point {
    std::int32_t x = 0;
    std::int32_t y = 0;
    bool operator==(const Point&) const = default;
};

// The redeals of a designed game that allows any number of them.
inline constexpr std::int32_t kUnlimitedRedeals = -1;

struct TableState {
    std::vector<Pile> PileTable;  // PileTable[1..PileCount]; index 0 unused
    std::int32_t PileCount = 0;
    // Pile ranges and single piles of each kind; 0 for none.
    std::int32_t FirstTableau = 0;
    std::int32_t LastTableau = 0;
    std::int32_t FirstFoundation = 0;
    std::int32_t LastFoundation = 0;
    std::int32_t FirstCell = 0;
    std::int32_t LastCell = 0;
    std::int32_t StockPile = 0;
    std::int32_t WastePile = 0;
    std::int32_t ReservePile = 0;
    std::int32_t RedealsUsed = 0;
    std::int32_t RedealsAllowed = 0;  // kUnlimitedRedeals for no limit
    std::int32_t LayoutColumns = 0;
    std::int32_t CardWidth = 0;
    std::int32_t CardHeight = 0;
    std::int32_t FaceUpStep = 0;  // pixels between fanned face-up cards
    std::int32_t FaceDownStep = 0;  // pixels between fanned face-down cards
    std::int32_t TopMargin = 0;  // the toolbar's height while it is shown
    // The game's own drawing, painted under the pile marks; none in most games.
    void (*Decoration)() = nullptr;

    // Move registers: play sets them, MoveOneCard and MoveBlockCards read them.
    std::int32_t MovingCard = 0;
    std::int32_t TargetCard = 0;  // top card of the pile a card is dropped on
    std::array<std::int32_t, kMaxPileCards> BlockCards{};  // the block, lowest card first
    std::int32_t BlockSize = 0;
};

// These four sit on every path of play, and of the solver's search many thousand times over:
// they are inline.
inline TableState& table() {
    static TableState state;
    return state;
}
// The record of pile p, which must exist.
inline Pile& pile(int p) { return table().PileTable[static_cast<std::size_t>(p)]; }
inline bool IsPile(int p) {
    const TableState& t = table();
    return p >= 1 && p <= t.PileCount && p < static_cast<int>(t.PileTable.size());
}

// Re-creates the table with PileCount empty records.
void NewPileTable();

// Where the card in slot k of pile p lies.
Point CardPlace(int p, int slot);

// The size the piles are laid out for: the game window's client area, or the size a trial
// layout (TrialTableSize) asks about.
struct TableSize {
    int width = 0;
    int height = 0;
};
TableSize LayoutSize();

// While it lives, the piles are laid out for a window of this size instead of the real one.
class TrialTableSize {
public:
    explicit TrialTableSize(TableSize size);
    ~TrialTableSize();
    TrialTableSize(const TrialTableSize&) = delete;
    TrialTableSize& operator=(const TrialTableSize&) = delete;

private:
    std::optional<TableSize> before_;
};

// Left edge of column c of n evenly spaced card-wide columns; column n + 1 lies just past the
// last gap.
int ColumnX(int n, int c);
// Top edge of row r of n evenly spaced card-high rows below the toolbar.
int RowY(int n, int r);
// The first pile whose area strictly contains the point; 0 for none.
int PileAt(int x, int y);

void PutCard(int card, int p, bool animate);
// The card must be its pile's top card. With keepOnScreen it stays painted, so that a
// following animated PutCard glides it from there.
void TakeCard(int card, bool keepOnScreen);
inline int TopCard(int p) {
    if (!IsPile(p)) return 0;
    const Pile& pl = pile(p);
    return pl.CardCount > 0 ? pl.Cards[static_cast<std::size_t>(pl.CardCount)] : 0;
}
// Puts the deck on the pile in deck order, the last card on top.
void PourDeck(int p, std::int32_t status);

// Deals from the source's top, round by round, one card to each pile of first..last.
void DealRounds(int source, int rounds, int first, int last, std::int32_t status, bool animate);
// Move MovingCard, or the block in BlockCards, onto dest, or onto TargetCard's pile when dest is 0.
void MoveOneCard(int dest);
void MoveBlockCards(int dest);
// Fills every empty pile of first..last from the source's top; flip turns each card over.
void FillEmptyFrom(int source, bool flip, int first = table().FirstTableau, int last = table().LastTableau,
                   int countSoFar = 0);
// Turn cards one at a time from the source's top onto dest, which reverses their order.
void TurnOverCards(int n, int source, int dest);
void TurnOverAll(int source, int dest);
// Turns face up every face-down top card of the piles first..last.
void TurnUpTops(int first = table().FirstTableau, int last = table().LastTableau);
// Turns the card over where it lies; a given status sets its face instead (nonzero: up).
void FlipCard(int card, std::optional<std::int32_t> status = std::nullopt);
// Whether the pile holds exactly a King-to-Ace run from the slot to its top. suitMode: 0 same
// suit, 1 same colour, 3 alternating colours, anything else any suits.
bool IsRun(int p, int slot, int suitMode = 0);

// The rank-letter painter of pile marks: letters A to K for 1 to 13, the two stock marks for 14
// and 15, nothing otherwise.
void PaintCardBack(int letter, int x, int y);
// The game's decoration, then the mark of every pile.
void PaintMarks();
// The marks of piles first..last alone, for a pile whose mark changed after the first painting.
void PaintPileMarks(int first, int last);
// Marks, then every card of every pile from the bottom up; the window's paint handler.
void RepaintTable();

}  // namespace engine

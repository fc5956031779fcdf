#include "engine/games.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>
#include <vector>

#include "engine/card_library.h"
#include "engine/catalogue.h"
#include "engine/deal.h"
#include "engine/game_state.h"
#include "engine/pile_table.h"
#include "engine/ports/game_window.h"
#include "engine/ports/sound.h"
#include "engine/undo_history.h"
#include "platform/graphics.h"

namespace engine {
namespace {

// ---- Setup ----------------------------------------------------------------------------------

struct Range {
    int first = 0;
    int last = 0;
};

constexpr std::int32_t kOn = -1;
constexpr std::int32_t kOff = 0;
constexpr std::nullopt_t kKeep = std::nullopt;  // the game leaves the value as it was

struct Setup {
    int deckSize;
    int pileCount;
    Range tableau;
    Range cells;
    Range foundations;
    int stock;
    int waste;
    int reserve;
    int layoutColumns;
    int faceUpStep;
    std::optional<int> faceDownStep;
    int gameKind;
    int safeAutoPlay;
    std::optional<std::int32_t> autoPlayOn;
    std::optional<std::int32_t> kingOnly;
    bool showAutoPlay;  // the "mnuAuto" menu item
    bool showKingOnly;  // the "mnuKing" menu item
    MethodNumbers methods;
};

constexpr std::array<Setup, BuiltInGameCount> kSetups = {{
    // cards piles tableau  cells     foundations stock waste reserve
    //   columns up down  kind safe autoplay kingonly mnuAuto mnuKing methods
    {52, 16, {1, 8}, {9, 12}, {13, 16}, 0, 0, 0,  // FreeCell
     8, 22, kKeep, 5, 1, kOn, kOff, true, true, {0, 2, 1, 3, 0, 0, 0, 0, 0}},
    {52, 18, {1, 10}, {11, 14}, {15, 18}, 0, 0, 0,  // Sea Towers
     10, 22, kKeep, 6, 0, kOn, kOn, true, true, {0, 2, 1, 3, 0, 0, 0, 0, 0}},
    {52, 14, {1, 8}, {}, {9, 12}, 0, 0, 0,  // Stalactites; piles 13 and 14 belong to no range
     8, 18, 16, -1, 0, kKeep, kKeep, false, false, {0, 0, 1, 0, 0, 0, 1, 0, 0}},
    {52, 19, {1, 7}, {12, 18}, {8, 11}, 19, 0, 0,  // Penguin
     7, 22, 6, 7, 0, kOn, kKeep, true, false, {0, 2, 1, 2, 0, 0, 1, 0, 0}},
    {52, 20, {1, 8}, {9, 16}, {17, 20}, 0, 0, 0,  // Eight Off
     8, 20, kKeep, 6, 0, kOn, kKeep, true, false, {0, 2, 1, 2, 0, 0, 0, 0, 0}},
    {52, 18, {1, 7}, {8, 12}, {13, 16}, 0, 18, 17,  // Towers
     7, 20, 20, 23, 0, kOn, kKeep, true, false, {0, 1, 1, 3, 0, 0, 1, 0, 0}},
    {104, 20, {1, 10}, {11, 16}, {17, 20}, 0, 0, 0,  // Double FreeCell
     10, 18, 6, 22, 0, kOn, kOn, true, true, {0, 2, 1, 3, 0, 0, 3, 0, 0}},
    {52, 16, {1, 8}, {9, 12}, {13, 16}, 0, 0, 0,  // Baker's Game
     8, 22, kKeep, 6, 0, kOn, kOn, true, true, {0, 2, 1, 3, 0, 0, 1, 0, 0}},
    {52, 14, {1, 8}, {9, 10}, {11, 14}, 0, 0, 0,  // Two Cells
     8, 22, kKeep, 5, 1, kOn, kKeep, true, false, {0, 2, 1, 2, 0, 0, 0, 0, 0}},
    {52, 12, {1, 8}, {9, 12}, {}, 0, 0, 0,  // Spidercells
     8, 20, kKeep, 1, 0, kOff, kKeep, false, false, {2, 0, 30, 0, 0, 0, 0, 0, 0}},
    {104, 22, {1, 10}, {19, 22}, {11, 18}, 0, 0, 0,  // Repair
     10, 20, kKeep, 1, 1, kOn, kKeep, true, false, {0, 2, 1, 2, 0, 0, 1, 0, 0}},
    {52, 15, {1, 7}, {12, 15}, {8, 11}, 0, 0, 0,  // Four Colours
     7, 20, kKeep, 1, 0, kOn, kKeep, true, false, {0, 2, 1, 2, 0, 0, 1, 0, 0}},
    {52, 16, {1, 8}, {9, 12}, {13, 16}, 0, 0, 0,  // Antares
     8, 22, kKeep, 104, 0, kOn, kKeep, true, false, {0, 2, 1, 2, 0, 0, 3, 0, 0}},
    {52, 16, {1, 10}, {15, 16}, {11, 14}, 0, 0, 0,  // Bastion
     10, 22, 6, 105, 0, kOn, kKeep, true, false, {0, 2, 1, 2, 0, 0, 1, 0, 0}},
    {52, 16, {1, 8}, {9, 12}, {13, 16}, 0, 0, 0,  // ForeCell
     8, 22, kKeep, 5, 1, kOn, kOn, true, false, {0, 2, 1, 2, 0, 0, 3, 0, 0}},
    {104, 21, {1, 8}, {18, 21}, {9, 16}, 17, 0, 0,  // Milligan Cell
     8, 20, kKeep, 1, 0, kOn, kKeep, true, false, {0, 2, 1, 2, 2, 0, 3, 0, 0}},
}};

// ---- Pile geometry ---------------------------------------------------------------------------

// Place number `index` of `of` evenly spaced places, or, per pile, the pile number plus `index`.
struct Grid {
    int of = 0;
    int index = 0;
    bool perPile = false;
    constexpr int placeOf(int p) const { return perPile ? p + index : index; }
};
constexpr Grid eachPile(int of, int shift = 0) { return {of, shift, true}; }
constexpr Grid fixed(int of, int place) { return {of, place, false}; }

// One edge of a pile's area: T (below the toolbar), B (the bottom of the playing area), the top
// of a row, or a window coordinate, plus a number of card heights and pixels.
struct Edge {
    enum class From { Toolbar, PlayBottom, Row, Window };
    From from = From::Window;
    int cardHeights = 0;
    int pixels = 0;
    Grid row{};
};
constexpr Edge toolbar(int cardHeights, int pixels) { return {Edge::From::Toolbar, cardHeights, pixels, {}}; }
constexpr Edge playBottom(int cardHeights, int pixels) { return {Edge::From::PlayBottom, cardHeights, pixels, {}}; }
constexpr Edge rowTop(Grid row) { return {Edge::From::Row, 0, 0, row}; }
constexpr Edge windowY(int pixels) { return {Edge::From::Window, 0, pixels, {}}; }

struct Band {
    Edge top;
    Edge bottom;
};
constexpr Band kTopBand{toolbar(0, 3), toolbar(1, 6)};
constexpr Band kMainBand{toolbar(1, 6), playBottom(0, 0)};
constexpr Band kBottomBand{playBottom(-1, -3), playBottom(0, 0)};
// The top and bottom of one row: row `shift` past the pile number, or a fixed row.
constexpr Band eachPileRow(int of, int shift) { return {rowTop(eachPile(of, shift)), rowTop(eachPile(of, shift + 1))}; }
constexpr Band fixedRow(int of, int row) { return {rowTop(fixed(of, row)), rowTop(fixed(of, row + 1))}; }

// What an empty pile accepts; the tableau of some games follows the King Only option.
struct Accepts {
    constexpr Accepts(int rank) : value(rank) {}  // implicit: a plain rank reads best in the tables
    constexpr Accepts(int rank, bool kingOnly) : value(rank), followsKingOnly(kingOnly) {}
    int value;
    bool followsKingOnly = false;
};
constexpr Accepts kKingIfKingOnly{0, true};

struct PileRow {
    Range piles;
    Grid column;
    Band band;
    int spreadY;
    int mark;
    Accepts accepts;
    int rule;
    int autoPlay;
};

// ---- Deals -----------------------------------------------------------------------------------

struct Rounds {
    int rounds = 0;  // 0: no such step
    Range piles;
};

struct Layout {
    std::span<const PileRow> piles;
    bool classic;  // low game numbers take the classic deal
    // Most games pour the deck face down on one pile and deal from it face up, animated.
    int pourOnto;
    std::array<Rounds, 2> deal;
    void (*ownDeal)();  // in place of pouring and dealing
    void (*decoration)();
    int tallestColumn;  // cards in the tallest fanned pile of a fresh deal
};

const std::vector<std::int32_t>& deck() { return dealState().Deck; }

void setFoundationBase(int rank) {
    const TableState& t = table();
    for (int f = t.FirstFoundation; f <= t.LastFoundation; ++f) pile(f).EmptyAccepts = rank;
}

// Each foundation starts with its base card; cards put on it later lie FaceDownStep lower, so
// that the base shows above them.
void dealStalactites() {
    const TableState& t = table();
    int next = 1;
    for (int f = t.FirstFoundation; f <= t.LastFoundation; ++f) {
        pile(f).FaceDownCount = 1;
        PutCard(deck()[next++], f, false);
    }
    for (int round = 1; round <= 6; ++round)
        for (int p = t.FirstTableau; p <= t.LastTableau; ++p) PutCard(deck()[next++], p, false);
}

// The first card is the base: it starts the first tableau pile, the foundations build from its
// rank, and the other cards of that rank start on the foundations.
void dealPenguin() {
    const TableState& t = table();
    const int base = cardlib::GetCardValue(deck()[1]);
    PutCard(deck()[1], t.FirstTableau, false);
    setFoundationBase(base);
    for (int p = t.FirstTableau; p <= t.LastTableau; ++p) pile(p).EmptyAccepts = base == 1 ? 13 : base - 1;
    PaintPileMarks(t.LastFoundation, t.LastFoundation);
    int foundation = t.FirstFoundation;
    for (int i = 2; i <= dealState().DeckSize; ++i) {
        const int card = deck()[i];
        const bool isBase = cardlib::GetCardValue(card) == base;
        cardlib::SetCardStatus(card, isBase ? 1 : 0);
        PutCard(card, isBase ? foundation++ : t.StockPile, false);
    }
    DealRounds(t.StockPile, 1, t.FirstTableau + 1, t.LastTableau, kFaceUp, true);
    DealRounds(t.StockPile, 6, t.FirstTableau, t.LastTableau, kFaceUp, true);
}

// The middle tableau pile gets six cards face down under one face up; the one card left over
// is the foundations' base.
void dealTowers() {
    const TableState& t = table();
    const int source = t.FirstFoundation;
    constexpr int middle = 4;
    PourDeck(source, kFaceUp);
    for (int round = 1; round <= 6; ++round) {
        DealRounds(source, 1, t.FirstTableau, middle - 1, kFaceUp, true);
        DealRounds(source, 1, middle, middle, kFaceDown, true);
        DealRounds(source, 1, middle + 1, t.LastTableau, kFaceUp, true);
    }
    DealRounds(source, 1, middle, middle, kFaceUp, true);
    DealRounds(source, 4, t.ReservePile, t.WastePile, kFaceUp, true);
    setFoundationBase(cardlib::GetCardValue(TopCard(source)));
    PaintPileMarks(source + 1, t.LastFoundation);
}

// The first deck's Aces start on the foundations.
void dealDoubleFreeCell() {
    const TableState& t = table();
    constexpr std::array<std::int32_t, 4> aces = {1, 14, 27, 40};
    for (std::size_t i = 0; i < aces.size(); ++i) PutCard(aces[i], t.FirstFoundation + static_cast<int>(i), false);
    for (int i = 1; i <= dealState().DeckSize; ++i) {
        const int card = deck()[i];
        if (std::find(aces.begin(), aces.end(), card) == aces.end()) PutCard(card, t.FirstCell, false);
    }
    DealRounds(t.FirstCell, 10, t.FirstTableau, t.LastTableau, kFaceUp, true);
}

// Each suit goes to the tableau pile of its number, in shuffled order.
void dealFourColours() {
    for (int i = 1; i <= dealState().DeckSize; ++i)
        PutCard(deck()[i], table().FirstTableau - 1 + cardlib::GetCardSuit(deck()[i]), false);
}

// A black line between the two halves of the tableau.
void paintAntaresDivider() {
    constexpr int lastLeft = 4;
    if (!IsPile(lastLeft + 1)) return;
    const Pile& left = pile(lastLeft);
    const double middle = (left.Left + table().CardWidth + pile(lastLeft + 1).Left) / 2.0;
    const int bottom = ports::gameWindow().innerHeight();
    const platform::ContextHandle context = platform::getWindowContext(ports::gameWindow().handle());
    const platform::Rect line{static_cast<int>(std::floor(middle)), left.Top, 1, bottom - left.Top};
    platform::fillRect(context, line, platform::rgb(0, 0, 0));
    platform::releaseContext(context);
}

// ---- The sixteen layouts ---------------------------------------------------------------------

constexpr Band kTallTableau{toolbar(0, 3), playBottom(-1, -3)};  // from the top band to the bottom band
constexpr Band kMiddleTableau{toolbar(1, 6), playBottom(-1, -3)};  // between the top and bottom bands

// Each row: piles, column, band, SpreadY, EmptyMark, EmptyAccepts, BuildRule, AutoPlayFrom.
constexpr PileRow kFreeCell[] = {
    {{1, 8}, eachPile(8), kMainBand, 1, 0, kKingIfKingOnly, 102, -1},
    {{9, 12}, eachPile(8, -8), kTopBand, 0, 3, 0, 0, -1},
    {{13, 16}, eachPile(8, -8), kTopBand, 0, 5, 1, 201, 0},
};
constexpr PileRow kSeaTowers[] = {
    {{1, 10}, eachPile(10), kMainBand, 1, 0, kKingIfKingOnly, 101, -1},
    {{11, 14}, eachPile(10, -7), kTopBand, 0, 3, 0, 0, -1},
    {{15, 16}, eachPile(10, -14), kTopBand, 0, 5, 1, 201, 0},
    {{17, 18}, eachPile(10, -8), kTopBand, 0, 5, 1, 201, 0},
};
constexpr Band kStalactitesHigh{toolbar(0, 3), toolbar(1, 50)};
constexpr PileRow kStalactites[] = {
    {{1, 8}, eachPile(8), {toolbar(1, 50), playBottom(0, 0)}, 1, 0, 14, 0, 0},
    {{9, 12}, eachPile(8, -4), kStalactitesHigh, 0, 0, 14, 260, 0},
    {{13, 14}, eachPile(8, -12), kStalactitesHigh, 0, 3, 0, 0, 0},
};
constexpr PileRow kPenguin[] = {
    {{1, 7}, eachPile(8), kTallTableau, 1, 0, 0, 151, -1},
    {{8, 11}, fixed(8, 8), eachPileRow(4, -7), 0, 5, 0, 256, 0},
    {{12, 18}, eachPile(8, -11), kBottomBand, 0, 3, 0, 0, -1},
    {{19, 19}, fixed(8, 9), {windowY(0), windowY(0)}, 0, 0, 0, 0, 0},  // off the window, no area
};
constexpr PileRow kEightOff[] = {
    {{1, 8}, eachPile(9), {toolbar(0, 3), playBottom(-1, -24)}, 1, 0, 13, 101, -1},
    {{9, 16}, eachPile(9, -8), kBottomBand, 0, 3, 0, 0, -1},
    {{17, 20}, fixed(9, 9), eachPileRow(4, -16), 0, 5, 1, 201, 0},
};
constexpr PileRow kTowers[] = {
    {{1, 3}, eachPile(8), kTallTableau, 1, 0, 0, 153, -1},
    {{4, 4}, eachPile(8), kTallTableau, 1, 0, 14, 0, -1},
    {{5, 7}, eachPile(8), kTallTableau, 1, 0, 0, 153, -1},
    {{8, 12}, eachPile(8, -5), kBottomBand, 0, 3, 0, 0, -1},
    {{13, 16}, fixed(8, 8), eachPileRow(4, -12), 0, 5, 0, 251, 0},
    {{17, 17}, fixed(8, 1), kBottomBand, 0, 3, 14, 0, -1},
    {{18, 18}, fixed(8, 2), kBottomBand, 0, 3, 14, 0, -1},
};
constexpr PileRow kDoubleFreeCell[] = {
    {{1, 10}, eachPile(10), kMainBand, 1, 0, kKingIfKingOnly, 152, -1},
    {{11, 16}, eachPile(10, -10), kTopBand, 0, 3, 0, 0, -1},
    {{17, 20}, eachPile(10, -10), kTopBand, 0, 3, 1, 251, 0},
};
constexpr PileRow kBakersGame[] = {
    {{1, 8}, eachPile(8), kMainBand, 1, 0, kKingIfKingOnly, 101, -1},
    {{9, 12}, eachPile(8, -8), kTopBand, 0, 3, 0, 0, -1},
    {{13, 16}, eachPile(8, -8), kTopBand, 0, 5, 1, 201, 0},
};
constexpr PileRow kTwoCells[] = {
    {{1, 8}, eachPile(8), kMainBand, 1, 0, 0, 102, -1},
    {{9, 10}, eachPile(8, -8), kTopBand, 0, 3, 0, 0, -1},
    {{11, 14}, eachPile(8, -6), kTopBand, 0, 5, 1, 201, 0},
};
constexpr PileRow kSpidercells[] = {
    {{1, 8}, eachPile(8), kMainBand, 1, 0, 0, 102, -1},
    {{9, 12}, eachPile(8, -8), kTopBand, 0, 3, 0, 0, -1},
};
constexpr PileRow kRepair[] = {
    {{1, 10}, eachPile(10), kMiddleTableau, 1, 0, 0, 102, -1},
    {{11, 18}, eachPile(10, -9), kTopBand, 0, 5, 1, 201, 0},
    {{19, 19}, fixed(10, 1), kTopBand, 0, 3, 0, 0, -1},
    {{20, 20}, fixed(10, 10), kTopBand, 0, 3, 0, 0, -1},
    {{21, 21}, fixed(10, 1), kBottomBand, 0, 3, 0, 0, -1},
    {{22, 22}, fixed(10, 10), kBottomBand, 0, 3, 0, 0, -1},
};
constexpr PileRow kFourColours[] = {
    {{1, 7}, eachPile(8), kMiddleTableau, 1, 3, 0, 102, -1},
    {{8, 11}, fixed(8, 8), eachPileRow(4, -7), 0, 5, 1, 201, 0},
    {{12, 15}, eachPile(8, -11), kTopBand, 0, 3, -3, 0, -1},
};
constexpr PileRow kAntares[] = {
    {{1, 4}, eachPile(8), kMainBand, 1, 0, 13, 101, -1},
    {{5, 8}, eachPile(8), kMainBand, 1, 0, 0, 102, -1},
    {{9, 12}, eachPile(8, -8), kTopBand, 0, 3, 0, 0, -1},
    {{13, 16}, eachPile(8, -8), kTopBand, 0, 5, 1, 201, 0},
};
constexpr PileRow kBastion[] = {
    {{1, 10}, eachPile(10), kMainBand, 1, 0, 0, 351, -1},
    {{11, 14}, eachPile(10, -7), kTopBand, 0, 5, 1, 201, 0},
    {{15, 16}, eachPile(10, -14), kTopBand, 0, 3, 0, 0, -1},
};
constexpr PileRow kForeCell[] = {
    {{1, 8}, eachPile(8), kMainBand, 1, 0, 13, 102, -1},
    {{9, 12}, eachPile(8, -8), kTopBand, 0, 3, 0, 0, -1},
    {{13, 16}, eachPile(8, -8), kTopBand, 0, 5, 1, 201, 0},
};
constexpr PileRow kMilliganCell[] = {
    {{1, 8}, eachPile(9, 1), {rowTop(fixed(5, 2)), playBottom(0, 0)}, 1, 0, 13, 102, -1},
    {{9, 16}, eachPile(9, -7), fixedRow(5, 1), 0, 5, 1, 201, 0},
    {{17, 17}, fixed(9, 1), fixedRow(5, 1), 0, 1, 14, 0, 0},
    {{18, 21}, fixed(9, 1), eachPileRow(5, -16), 1, 3, 0, 0, -1},
};

constexpr std::array<Layout, BuiltInGameCount> kLayouts = {{
    // piles, classic deal, pile poured on, rounds dealt from it, own deal, decoration, tallest column
    {kFreeCell, true, 9, {{{7, {1, 8}}}}, nullptr, nullptr, 7},
    {kSeaTowers, false, 11, {{{5, {1, 10}}, {1, {12, 13}}}}, nullptr, nullptr, 5},
    {kStalactites, false, 0, {}, dealStalactites, nullptr, 6},
    {kPenguin, false, 0, {}, dealPenguin, nullptr, 7},
    {kEightOff, false, 17, {{{6, {1, 8}}, {1, {9, 12}}}}, nullptr, nullptr, 6},
    {kTowers, false, 0, {}, dealTowers, nullptr, 7},
    {kDoubleFreeCell, false, 0, {}, dealDoubleFreeCell, nullptr, 10},
    {kBakersGame, true, 9, {{{7, {1, 8}}}}, nullptr, nullptr, 7},
    {kTwoCells, true, 9, {{{7, {1, 8}}}}, nullptr, nullptr, 7},
    {kSpidercells, true, 9, {{{7, {1, 8}}}}, nullptr, nullptr, 7},
    {kRepair, false, 11, {{{10, {1, 10}}, {4, {19, 22}}}}, nullptr, nullptr, 10},
    {kFourColours, false, 0, {}, dealFourColours, nullptr, 13},
    {kAntares, false, 13, {{{6, {1, 8}}, {1, {5, 8}}}}, nullptr, paintAntaresDivider, 7},
    {kBastion, false, 14, {{{5, {1, 10}}, {1, {15, 16}}}}, nullptr, nullptr, 5},
    {kForeCell, true, 13, {{{6, {1, 8}}, {1, {9, 12}}}}, nullptr, nullptr, 6},
    {kMilliganCell, false, 17, {{{1, {1, 8}}}}, nullptr, nullptr, 1},
}};

// ---- Applying the data -----------------------------------------------------------------------

void applySetup(const Setup& s) {
    TableState& t = table();
    GameState& g = gameState();
    dealState().DeckSize = s.deckSize;
    t.PileCount = s.pileCount;
    t.FirstTableau = s.tableau.first;
    t.LastTableau = s.tableau.last;
    t.FirstCell = s.cells.first;
    t.LastCell = s.cells.last;
    t.FirstFoundation = s.foundations.first;
    t.LastFoundation = s.foundations.last;
    t.StockPile = s.stock;
    t.WastePile = s.waste;
    t.ReservePile = s.reserve;
    t.LayoutColumns = s.layoutColumns;
    t.FaceUpStep = s.faceUpStep;
    if (s.faceDownStep) t.FaceDownStep = *s.faceDownStep;
    g.GameKind = s.gameKind;
    g.SafeAutoPlay = s.safeAutoPlay;
    if (s.autoPlayOn) g.AutoPlayOn = *s.autoPlayOn;
    if (s.kingOnly) g.KingOnly = *s.kingOnly;
    g.GameMethods = s.methods;
    if (s.showAutoPlay) ports::gameWindow().setControlVisible("mnuAuto", true);
    if (s.showKingOnly) ports::gameWindow().setControlVisible("mnuKing", true);
}

struct PlayArea {
    int top;  // T: below the toolbar
    int bottom;  // B: above the status bar
};

int edgeY(const Edge& edge, int p, PlayArea area) {
    int base = 0;
    switch (edge.from) {
        case Edge::From::Toolbar: base = area.top; break;
        case Edge::From::PlayBottom: base = area.bottom; break;
        case Edge::From::Row: base = RowY(edge.row.of, edge.row.placeOf(p)); break;
        case Edge::From::Window: break;
    }
    return base + edge.cardHeights * table().CardHeight + edge.pixels;
}

void placePiles(std::span<const PileRow> rows, PlayArea area) {
    for (const PileRow& row : rows) {
        for (int p = row.piles.first; p <= row.piles.last && IsPile(p); ++p) {
            Pile& pl = pile(p);
            const int column = row.column.placeOf(p);
            pl.Left = ColumnX(row.column.of, column);
            pl.Right = ColumnX(row.column.of, column + 1);
            pl.Top = edgeY(row.band.top, p, area);
            pl.Bottom = edgeY(row.band.bottom, p, area);
            pl.SpreadY = row.spreadY;
            pl.EmptyMark = row.mark;
            pl.EmptyAccepts = row.accepts.followsKingOnly ? (gameState().KingOnly != 0 ? 13 : 0) : row.accepts.value;
            pl.BuildRule = row.rule;
            pl.AutoPlayFrom = row.autoPlay;
        }
    }
}

void pourAndDeal(const Layout& layout) {
    PourDeck(layout.pourOnto, kFaceDown);
    for (const Rounds& step : layout.deal)
        if (step.rounds > 0) DealRounds(layout.pourOnto, step.rounds, step.piles.first, step.piles.last, kFaceUp, true);
}

// The piles' areas for the window's size and the card size, with their rules as a fresh deal has
// them.
void placeTable(const Layout& layout) {
    ports::GameWindow& window = ports::gameWindow();
    TableState& t = table();
    t.TopMargin = window.ShowToolbar();
    placePiles(layout.piles, {t.TopMargin, LayoutSize().height - window.ShowStatusBar()});
}

void layOut(const Layout& layout) {
    placeTable(layout);
    if (layout.classic && dealState().GameNumber <= kClassicDealLimit) ClassicDeal();
    PaintMarks();
    if (layout.ownDeal) layout.ownDeal();
    else pourAndDeal(layout);
    ClearHistory();
}

const Layout* builtInLayout() {
    const int index = gameState().GameIndex;
    return catalogue().isBuiltIn(index) ? &kLayouts[static_cast<std::size_t>(index - 1)] : nullptr;
}

// Places the piles of the game, built-in or designed; false when there is nothing to place.
bool placeGamePiles() {
    if (const Layout* layout = builtInLayout()) placeTable(*layout);
    else if (designedGameHooks().PlacePiles) designedGameHooks().PlacePiles();
    else return false;
    return true;
}

int tallestFreshColumn() {
    if (const Layout* layout = builtInLayout()) return layout->tallestColumn;
    return designedGameHooks().TallestColumn ? designedGameHooks().TallestColumn() : 1;
}

// Every pile with an area lies inside the table, its column at least `gap` clear of the next, and
// a fanned pile holds the tallest column of a fresh deal within its area.
bool pilesFit(int width, int gap) {
    const TableState& t = table();
    const int tallest = tallestFreshColumn();
    for (int p = 1; IsPile(p); ++p) {
        const Pile& pl = pile(p);
        if (pl.SpreadY == 0 && pl.Top == pl.Bottom) continue;  // a pile without an area, off the table
        const int height = t.CardHeight + (pl.SpreadY != 0 ? (tallest - 1) * t.FaceUpStep : 0);
        if (pl.Left < gap || pl.Left + t.CardWidth + gap > width || pl.Right - pl.Left < t.CardWidth + gap) return false;
        if (pl.Top < 0 || pl.Top + height > pl.Bottom) return false;
    }
    return true;
}

}  // namespace

bool LayoutFits(TableSize size, CardFit cards) {
    TableState& t = table();
    const TableState before = t;
    bool fits = false;
    {
        const TrialTableSize trial(size);
        t.CardWidth = cards.width;
        t.CardHeight = cards.height;
        t.FaceUpStep = cards.faceUpStep;
        if (t.PileTable.size() <= static_cast<std::size_t>(t.PileCount)) NewPileTable();
        fits = placeGamePiles() && pilesFit(size.width, cards.columnGap);
    }
    t = before;
    return fits;
}

void RelayOutTable() {
    TableState& t = table();
    // While a game is being set up its table is not there yet: its layout places it.
    if (t.PileTable.size() != static_cast<std::size_t>(std::max(t.PileCount, 0)) + 1) return;
    const std::vector<Pile> before = t.PileTable;
    if (!placeGamePiles()) return;
    for (int p = 1; IsPile(p) && p < static_cast<int>(before.size()); ++p) {
        Pile placed = before[static_cast<std::size_t>(p)];
        const Pile& now = pile(p);
        placed.Left = now.Left;
        placed.Top = now.Top;
        placed.Right = now.Right;
        placed.Bottom = now.Bottom;
        pile(p) = placed;
        for (int slot = 1; slot <= placed.CardCount; ++slot) {
            const Point place = CardPlace(p, slot);
            cardlib::SetCardX(placed.Cards[static_cast<std::size_t>(slot)], place.x);
            cardlib::SetCardY(placed.Cards[static_cast<std::size_t>(slot)], place.y);
        }
    }
}

DesignedGameHooks& designedGameHooks() {
    static DesignedGameHooks hooks;
    return hooks;
}

bool GameSetup() {
    TableState& t = table();
    t.StockPile = t.WastePile = t.ReservePile = 0;
    t.RedealsUsed = t.RedealsAllowed = 0;
    t.FirstTableau = t.LastTableau = t.FirstFoundation = t.LastFoundation = t.FirstCell = t.LastCell = 0;
    t.Decoration = nullptr;
    const int index = gameState().GameIndex;
    // Games the player designed are set up from their own rules, not from this table.
    if (!catalogue().isBuiltIn(index)) return designedGameHooks().SetUp && designedGameHooks().SetUp();
    applySetup(kSetups[index - 1]);
    t.Decoration = kLayouts[index - 1].decoration;
    return true;
}

void GameLayout() {
    ports::sound().play(ports::SoundKind::Deal);
    if (const int index = gameState().GameIndex; catalogue().isBuiltIn(index)) layOut(kLayouts[index - 1]);
    else if (designedGameHooks().LayOut) designedGameHooks().LayOut();
    gameState().Busy = false;
}

}  // namespace engine

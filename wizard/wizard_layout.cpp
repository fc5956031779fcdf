#include "wizard/wizard_layout.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/card_library.h"
#include "engine/catalogue.h"
#include "engine/deal.h"
#include "engine/game_state.h"
#include "engine/games.h"
#include "engine/pile_table.h"
#include "engine/ports/message_box.h"
#include "engine/ports/screen.h"
#include "engine/undo_history.h"
#include "persist/statistics.h"
#include "play/play_state.h"
#include "wizard/wizard_rules.h"
#include "wizard/wizard_store.h"

namespace wizard {
namespace {

constexpr engine::MethodNumbers kMethods{0, 23, 23, 2, 12, 7, 1, 0, 0};
constexpr int kNarrowWindow = 800;  // a client area narrower than this fans cards closer
constexpr std::int32_t kNoCard = 14;
constexpr std::int32_t kFromStockOrWaste = -1;
// Tableau building by TableauMethod, with an Ace base and with a random one.
constexpr std::array<std::int32_t, 5> kTableauRules{101, 102, 103, 104, 100};
constexpr std::array<std::int32_t, 5> kTableauRulesRandomBase{151, 152, 153, 154, 150};
// Marks under empty piles.
constexpr std::int32_t kFoundationMark = 5;  // the rank the foundation takes
constexpr std::int32_t kOutline = 3;
constexpr std::int32_t kRedealMark = 2;
// The Aces of the first and second deck, which a game with its bases dealt puts home first.
constexpr std::array<std::int32_t, 8> kAces{1, 14, 27, 40, 53, 66, 79, 92};

struct Columns {
    int first;  // of the piles' first column
    int of;     // evenly spaced columns
};

const WizardRules& rules() { return wizardRules(); }
bool randomBase() { return rules().FoundBase == 1; }

std::int32_t gameKind(const WizardRules& r) {
    switch (r.TableauGroups) {
        case 0: return r.FreeCells > 0 ? r.TableauMethod + 21 : -1;
        case 1: return r.TableauGroupSequence + (r.FoundBase == 0 ? 11 : 16);
        default: return 0;
    }
}

// The foundations' columns, by decks and tableau piles.
Columns foundationColumns(const WizardRules& r) {
    if (r.Decks == 1) return {5, 8};
    if (r.NumTableaus <= 8) return {1, 8};
    if (r.NumTableaus <= 10) return {3, 10};
    if (r.NumTableaus <= 12) return {5, 12};
    return {6, 13};
}

struct Rows {
    int topTop, topBottom;        // the top row
    int bottomTop, bottomBottom;  // the bottom row
    int tableauTop, tableauBottom;
};

Rows rowsOf(int topMargin, int playBottom, int cardHeight) {
    return {topMargin + 3,
            topMargin + cardHeight + 6,
            playBottom - cardHeight - 3,
            playBottom,
            topMargin + cardHeight + 6,
            playBottom - cardHeight - 3};
}

void place(int p, int column, Columns columns, int top, int bottom) {
    engine::Pile& pile = engine::pile(p);
    pile.Left = engine::ColumnX(columns.of, column);
    pile.Right = engine::ColumnX(columns.of, column + 1);
    pile.Top = top;
    pile.Bottom = bottom;
}

void setRules(int p, std::int32_t spreadY, std::int32_t mark, std::int32_t accepts, std::int32_t build,
              std::int32_t autoPlay) {
    engine::Pile& pile = engine::pile(p);
    pile.SpreadY = spreadY;
    pile.EmptyMark = mark;
    pile.EmptyAccepts = accepts;
    pile.BuildRule = build;
    pile.AutoPlayFrom = autoPlay;
}

std::int32_t tableauAccepts(const WizardRules& r) {
    switch (r.TableauEmpty) {
        case 0: return 0;
        case 1: return 13;  // a random base lowers it once drawn
        case 2: return kFromStockOrWaste;
        default: return kNoCard;
    }
}

void placePiles(const Rows& rows) {
    const engine::TableState& t = engine::table();
    const WizardRules& r = rules();
    const auto tableau = static_cast<std::size_t>(r.TableauMethod);
    for (int p = t.FirstTableau; p <= t.LastTableau; ++p) {
        place(p, p, {1, r.NumTableaus}, rows.tableauTop, rows.tableauBottom);
        setRules(p, 1, 0, tableauAccepts(r), randomBase() ? kTableauRulesRandomBase[tableau] : kTableauRules[tableau], -1);
    }
    const Columns foundations = foundationColumns(r);
    for (int p = t.FirstFoundation; p <= t.LastFoundation; ++p) {
        place(p, foundations.first + (p - t.FirstFoundation), foundations, rows.topTop, rows.topBottom);
        setRules(p, 0, kFoundationMark, randomBase() ? kNoCard : 1, r.FoundMethod + (randomBase() ? 16 : 11), 0);
    }
    for (int p = t.FirstCell; t.FirstCell != 0 && p <= t.LastCell; ++p) {
        place(p, p - t.FirstCell + 1, {1, r.FreeCells}, rows.bottomTop, rows.bottomBottom);
        setRules(p, 0, kOutline, 0, 0, -1);
    }
    if (t.StockPile == 0) return;
    // One deck: the top row's first columns of eight; two decks: below the tableau when it is
    // narrow, else the top row's first columns of ten.
    const bool below = r.Decks == 2 && r.NumTableaus < 9;
    const Columns columns{1, r.Decks == 1 ? 8 : (below ? r.NumTableaus : 10)};
    const int top = below ? rows.bottomTop : rows.topTop;
    const int bottom = below ? rows.bottomBottom : rows.topBottom;
    place(t.StockPile, 1, columns, top, bottom);
    place(t.WastePile, 2, columns, top, bottom);
    setRules(t.StockPile, 0, r.DealNum == 0 ? kOutline : kRedealMark, kNoCard, 0, 0);
    setRules(t.WastePile, 0, r.DealMethod == 2 ? 0 : kOutline, kNoCard, 0, -1);
}

// The cards of the deal onto the source pile, the Aces first onto the foundations when the game
// deals its bases; how many went onto the source.
int pourDeck(int source) {
    const engine::TableState& t = engine::table();
    if (rules().FoundBaseDealt == 0) {
        engine::PourDeck(source, engine::kFaceDown);
        return engine::pile(source).CardCount;
    }
    const int foundations = 4 * rules().Decks;
    for (int k = 0; k < foundations; ++k) {
        cardlib::SetCardStatus(kAces[static_cast<std::size_t>(k)], 1);
        engine::PutCard(kAces[static_cast<std::size_t>(k)], t.FirstFoundation + k, false);
    }
    const int before = engine::pile(source).CardCount;
    const engine::DealState& deal = engine::dealState();
    for (int i = 1; i <= deal.DeckSize; ++i) {
        const std::int32_t card = deal.Deck[static_cast<std::size_t>(i)];
        if (cardlib::GetCardValue(card) <= 1) continue;
        cardlib::SetCardStatus(card, 0);
        engine::PutCard(card, source, false);
    }
    return engine::pile(source).CardCount - before;
}

// Rounds of one card to each tableau pile, of the `left` cards the deal put on the source: an Ace
// lying under them on the last foundation stays there.
void dealRounds(int source, int rounds, std::int32_t status, int& left) {
    const engine::TableState& t = engine::table();
    const int piles = t.LastTableau - t.FirstTableau + 1;
    for (int round = 0; round < rounds && left > 0; ++round) {
        const int reach = std::min(piles, left);
        engine::DealRounds(source, 1, t.FirstTableau, t.FirstTableau + reach - 1, status, true);
        left -= reach;
    }
}

// A random base: the first card of the source goes to the first foundation, and its rank is what
// every empty foundation (and, for games that fill with a King, one rank below it every empty
// tableau pile) takes.
void drawBase(int source) {
    engine::TableState& t = engine::table();
    engine::TurnOverCards(1, source, t.FirstFoundation);
    const std::int32_t base = cardlib::GetCardValue(engine::TopCard(t.FirstFoundation));
    for (int p = t.FirstFoundation; p <= t.LastFoundation; ++p) engine::pile(p).EmptyAccepts = base;
    engine::PaintPileMarks(t.FirstFoundation + 1, t.LastFoundation);
    if (rules().TableauEmpty != 1) return;
    for (int p = t.FirstTableau; p <= t.LastTableau; ++p) engine::pile(p).EmptyAccepts = base == 1 ? 13 : base - 1;
}

// The screen the game needs, and its window, centred on the screen.
bool sizeWindow() {
    const ports::Screen& screen = ports::screen();
    const DesignedWindow need = DesignedWindowFor(rules().NumTableaus, screen.width());
    if (!CheckScreenWidth(need.ScreenWidth, need.ScreenHeight)) return false;
    if (const auto size = need.Size) {
        const auto centred = [](int screenSize, int windowSize) { return std::max(0, (screenSize - windowSize) / 2); };
        ports::gameWindow().setFrame(
            {centred(screen.width(), size->width), centred(screen.height(), size->height), size->width, size->height});
    }
    return true;
}

bool setUpCurrentGame() {
    const engine::Catalogue& c = engine::catalogue();
    const int game = engine::gameState().GameIndex;
    if (game <= engine::BuiltInGameCount || game > c.GameCount()) return false;
    ReadWizardRules(c.GameNames[static_cast<std::size_t>(game)]);
    return SetUpWizardGame();
}

int deckCountOf(int game) {
    const engine::Catalogue& c = engine::catalogue();
    if (game <= engine::BuiltInGameCount || game > c.GameCount()) return 1;
    return RulesOf(c.GameNames[static_cast<std::size_t>(game)]).Decks;
}

}  // namespace

bool SetUpWizardGame() {
    const WizardRules& r = rules();
    engine::GameState& g = engine::gameState();
    engine::TableState& t = engine::table();
    g.GameMethods = kMethods;
    g.AutoPlayOn = -1;
    ports::gameWindow().setControlVisible("mnuAuto", true);
    if (!sizeWindow()) return false;

    const int piles = r.NumTableaus, cells = r.FreeCells, foundations = 4 * r.Decks;
    engine::dealState().DeckSize = DeckSize(r);
    const bool stock = piles * r.NumCardsTab < DeckSize(r);
    t.FirstTableau = 1;
    t.LastTableau = t.LayoutColumns = piles;
    t.FirstCell = cells > 0 ? piles + 1 : 0;
    t.LastCell = cells > 0 ? piles + cells : 0;
    t.FirstFoundation = piles + cells + 1;
    t.LastFoundation = piles + cells + foundations;
    t.StockPile = stock ? t.LastFoundation + 1 : 0;
    t.WastePile = stock ? t.LastFoundation + 2 : 0;
    t.ReservePile = 0;
    t.PileCount = piles + foundations + cells + (stock ? 2 : 0);

    t.FaceUpStep = ports::gameWindow().innerWidth() < kNarrowWindow ? 18 : 22;
    t.FaceDownStep = 6;
    g.GameKind = gameKind(r);
    g.SafeAutoPlay = r.TableauMethod == 1 ? 1 : 0;
    t.RedealsUsed = 0;
    t.RedealsAllowed = r.DealNum == 4 ? engine::kUnlimitedRedeals : r.DealNum;
    play::playState().StockDeal = static_cast<play::DealMethod>(r.DealMethod);
    return true;
}

bool CheckScreenWidth(int width, int height) {
    const std::string& name = engine::catalogue().GameNames[static_cast<std::size_t>(engine::gameState().GameIndex)];
    while (ports::screen().width() < width) {
        const auto answer = ports::messageBox().show(
            name + " requires a screen resolution of at least " + std::to_string(width) + " x " + std::to_string(height) +
                ".  Do you want to change screen resolutions now?",
            "Insufficient Screen Resolution", ports::Buttons::YesNo, ports::Icon::Warning);
        if (answer != ports::Answer::Yes) return false;
        if (wizardHooks().ChangeScreenResolution) wizardHooks().ChangeScreenResolution();
    }
    return true;
}

DesignedWindow DesignedWindowFor(int piles, int screenWidth) {
    if (piles < 8) return {};
    if (piles == 8) return {0, 0, screenWidth < 700 ? ports::WindowFrame{0, 0, 640, 480} : ports::WindowFrame{0, 0, 790, 550}};
    if (piles <= 10) return {800, 600, screenWidth > 900 ? ports::WindowFrame{0, 0, 840, 640} : ports::WindowFrame{0, 0, 790, 550}};
    return {1024, 768, ports::WindowFrame{0, 0, 990, 740}};
}

void PlaceWizardPiles() {
    ports::GameWindow& window = ports::gameWindow();
    engine::TableState& t = engine::table();
    t.TopMargin = window.ShowToolbar();
    placePiles(rowsOf(t.TopMargin, engine::LayoutSize().height - window.ShowStatusBar(), t.CardHeight));
}

void DealWizardGame() {
    ports::GameWindow& window = ports::gameWindow();
    engine::TableState& t = engine::table();
    const WizardRules& r = rules();
    PlaceWizardPiles();
    engine::PaintMarks();

    t.RedealsUsed = 0;
    // The deal is the deck of one more shuffle at the game's start; a restart deals it again.
    engine::DealState& deal = engine::dealState();
    if (deal.FreshDeck) engine::ShuffleDeck();
    deal.FreshDeck = false;

    const int source = t.StockPile != 0 ? t.StockPile : t.LastFoundation;
    int left = pourDeck(source);
    if (randomBase()) {
        drawBase(source);
        --left;
    }
    dealRounds(source, r.FaceDown, engine::kFaceDown, left);
    dealRounds(source, r.NumCardsTab - r.FaceDown, engine::kFaceUp, left);
    if (r.DealMethod != 2 && t.StockPile != 0 && engine::pile(t.StockPile).CardCount > 0)
        engine::TurnOverCards(r.DealMethod * 2 + 1, t.StockPile, t.WastePile);
    engine::ClearHistory();
    for (const char* control : {"mnuUndo", "cmdUndo"}) window.setControlEnabled(control, false);
}

void InstallDesignedGames() {
    engine::designedGameHooks() = {setUpCurrentGame, DealWizardGame, PlaceWizardPiles, [] { return rules().NumCardsTab; }};
    persist::statisticsHooks().WizardDeckCount = deckCountOf;
}

}  // namespace wizard

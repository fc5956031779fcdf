/*
 * Plays random player actions on one deal of a built-in game through the engine's own gesture, key
 * and menu code, and after each action checks that the table still keeps its rules. PlayDeal deals
 * with Deal and takes a Position of the dealt table. For each action it asks an ActionPicker,
 * hands the action to Perform, then checks BrokenRule and the won test; every action is kept, so
 * that Failure::Report can print it as a pellmara-cli command through Command. Once the actions
 * run out or the game is won, the game is saved, read back and replayed, then undone and redone in
 * full, and each step must bring back the same position and history. All of this works on the
 * engine's global game, table, undo and play state, which Deal resets, so one deal is played at a
 * time.
 */
#include "tools/random_play/random_play.h"

#include <algorithm>
#include <sstream>

#include "engine/card_library.h"
#include "engine/catalogue.h"
#include "engine/deal.h"
#include "engine/game_state.h"
#include "engine/games.h"
#include "engine/pile_table.h"
#include "engine/ports/game_window.h"
#include "engine/undo_history.h"
#include "persist/saved_games.h"
#include "play/autoplay.h"
#include "play/game_end.h"
#include "play/hints.h"
#include "play/mouse_play.h"
#include "play/move_rules.h"
#include "play/play_state.h"
#include "play/scripted_gestures.h"
#include "play/undo.h"

namespace random_play {
namespace {

using Kind = Action::Kind;

// Position::Now records every card code from 1 up to this one, whether or not the deal uses the
// card.
constexpr int kLastCardCode = 217;

const engine::TableState& table() { return engine::table(); }
// Any nonzero card status counts as face up.
bool faceUp(int card) { return cardlib::GetCardStatus(card) != 0; }
// Whether the game window's named menu control can be chosen now.
bool offered(const char* control) { return ports::gameWindow().isControlEnabled(control); }

// Whether pile q would take the card (with the cards on it) dragged onto it.
bool takes(int card, int q) {
    // The move rules read the moving and target cards from the shared table state, so this test
    // leaves both fields set. An empty pile takes any card when EmptyAccepts is 0, and otherwise
    // only a card of that value.
    engine::TableState& t = engine::table();
    const engine::Pile& to = engine::pile(q);
    t.MovingCard = card;
    t.TargetCard = engine::TopCard(q);
    if (to.CardCount > 0) return play::CanPlace();
    return to.EmptyAccepts == 0 || to.EmptyAccepts == cardlib::GetCardValue(card);
}

// Whether the card, face up and showing, may be lifted with the cards on it.
bool liftable(int p, int slot) {
    engine::table().MovingCard = engine::pile(p).Cards[slot];
    // The top card alone is tested with PickUpForbidden; a card lower down is tested as the bottom
    // of a block.
    return slot == engine::pile(p).CardCount ? !play::PickUpForbidden() : play::CanPickUpBlock();
}

// Scans each pile from its top card down and stops at the first card that is face down or has no
// point to press, so the cards below it are never tried. Each liftable card gives one Drag action
// for every other pile that would take it.
std::vector<Action> legalDrags() {
    std::vector<Action> drags;
    for (int p = 1; engine::IsPile(p); ++p) {
        const engine::Pile& from = engine::pile(p);
        for (int slot = from.CardCount; slot >= 1; --slot) {
            const int card = from.Cards[slot];
            if (!faceUp(card) || !play::CardPoint(p, slot)) break;
            if (!liftable(p, slot)) continue;
            for (int q = 1; engine::IsPile(q); ++q)
                if (q != p && takes(card, q)) drags.push_back({Kind::Drag, p, slot, q});
        }
    }
    return drags;
}

// Every card that shows, and every empty area of a pile.
std::vector<Action> placesToPoint(Kind kind) {
    // Gives one action for each card that has a press point and one, with slot 0, for each pile
    // whose empty area can be pressed; the target is left at 0.
    std::vector<Action> places;
    for (int p = 1; engine::IsPile(p); ++p) {
        for (int slot = 1; slot <= engine::pile(p).CardCount; ++slot)
            if (play::CardPoint(p, slot)) places.push_back({kind, p, slot, 0});
        if (play::EmptyPoint(p)) places.push_back({kind, p, 0, 0});
    }
    return places;
}

// Slot 0 stands for the pile's empty area. The optional is dereferenced unchecked, so the slot
// must be a place that placesToPoint would list.
engine::Point pointAt(int p, int slot) { return slot == 0 ? *play::EmptyPoint(p) : *play::CardPoint(p, slot); }

std::string gameName(int game) {
    const engine::Catalogue& c = engine::catalogue();
    // Gives "?" for an index outside the catalogue, so a report can still be printed.
    return game >= 1 && game <= c.GameCount() ? c.GameNames[static_cast<std::size_t>(game)] : "?";
}

}  // namespace

void Deal(int game, std::int32_t number, bool afterMove) {
    ports::GameWindow& window = ports::gameWindow();
    window.openWindow();
    engine::GameState& g = engine::gameState();
    // The game state is replaced whole before GameIndex is set, so that nothing from the last deal
    // reaches GameSetup.
    g = engine::GameState{};
    g.GameIndex = game;
    engine::table() = engine::TableState{};
    engine::undoHistory() = engine::UndoHistory{};
    play::playState() = play::PlayState{};
    engine::GameSetup();
    engine::TableState& t = engine::table();
    t.CardWidth = cardlib::GetCardWidth();
    t.CardHeight = cardlib::GetCardHeight();
    cardlib::SetOffSet(t.FaceUpStep);
    // Where the AutoPlay menu item is shown, its check mark follows the game's AutoPlayOn.
    if (window.isControlVisible("mnuAuto")) window.setControlChecked("mnuAuto", g.AutoPlayOn != 0);
    engine::DealState& numbering = engine::dealState();
    numbering.GameNumber = number;
    // StartDeal is told to use the given number.
    numbering.UseGivenNumber = true;
    engine::StartDeal();
    cardlib::SetDefaultValues();
    engine::NewPileTable();
    g.Busy = true;
    engine::GameLayout();
    // saveAndReplay deals this way, without AfterMove, and then replays the saved moves.
    if (!afterMove) return;
    // AfterMove runs with AutoPlayOn cleared, and the game's setting is put back afterwards.
    const std::int32_t autoPlay = g.AutoPlayOn;
    g.AutoPlayOn = 0;
    play::AfterMove();
    g.AutoPlayOn = autoPlay;
}

namespace {

// Undoes everything, then redoes as much as had been done.
std::string undoAndRedoEverything(const Position& dealt) {
    // Copies the history, undoes until the undo list is empty, and compares the table with the
    // dealt position. Then it redoes until the history is as long as before and compares again.
    // Gives an empty string when both match.
    const Position last = Position::Now();
    const std::vector<engine::MoveRecord> history = engine::undoHistory().UndoList;
    while (!engine::undoHistory().UndoList.empty()) play::UndoCommand();
    if (const Position now = Position::Now(); now != dealt)
        return "undoing everything does not give the dealt position back: " + now.DifferenceFrom(dealt);
    const engine::UndoHistory& h = engine::undoHistory();
    while (h.UndoList.size() < history.size() && !h.RedoList.empty()) play::RedoCommand();
    if (const Position now = Position::Now(); now != last)
        return "redoing everything does not give the last position back: " + now.DifferenceFrom(last);
    if (h.UndoList != history) return "redoing everything does not give the history back";
    return {};
}

// Saves the game as a file would hold it, reads it back, deals it again and replays it: the same
// position and history must come back.
std::string saveAndReplay(int game, std::int32_t number) {
    const Position last = Position::Now();
    // A reference: after Deal resets the undo history, `h` reads the history that the replay
    // builds.
    const engine::UndoHistory& h = engine::undoHistory();
    const persist::SavedGame saved{game,          number, h.UndoList, table().RedealsUsed, h.SnapshotMark,
                                   engine::gameState().Restarted};
    const auto read = persist::ParseSavedGame(persist::FormatSavedGame(saved));
    if (read != saved) return "the saved game does not read back as it was written";
    Deal(game, number, false);
    // The predicate accepts every move, so the whole saved history is replayed.
    if (!play::ReplayHistory(read->UndoList, [] { return true; })) return "the saved game does not replay on its deal";
    if (const Position now = Position::Now(); now != last)
        return "replaying the saved game gives another position: " + now.DifferenceFrom(last);
    if (h.UndoList != saved.UndoList) return "replaying the saved game gives another history";
    return {};
}

// Filled by the win hook in PlayDeal: how often a win was answered, and whether the game was won
// at every one of those answers.
struct WinWatch {
    int answered = 0;
    bool wonWhenAnswered = true;
};

}  // namespace

// Writes an action as the driver's command: a Drag from slot 5 of pile 3 onto pile 7 gives "drag 3
// 5 7". For AutoPlay, a nonzero target means "on".
std::string Command(const Action& a) {
    const auto numbers = [](std::initializer_list<int> values) {
        std::string text;
        for (const int v : values) text += " " + std::to_string(v);
        return text;
    };
    switch (a.kind) {
        case Kind::Drag: return "drag" + numbers({a.pile, a.slot, a.target});
        case Kind::RightClick: return "right" + numbers({a.pile, a.slot});
        case Kind::DoubleClick: return "dbl" + numbers({a.pile, a.slot});
        case Kind::Click: return "click" + numbers({a.pile});
        case Kind::Hint: return "hint";
        case Kind::AutoMove: return "automove";
        case Kind::AutoPlay: return a.target != 0 ? "autoplay on" : "autoplay off";
        case Kind::Undo: return "undo";
        case Kind::Redo: return "redo";
    }
    return {};
}

// Uniform from 0 to count - 1; count must be at least 1.
int ActionPicker::pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }

Action ActionPicker::Next() {
    // A roll from 0 to 99 chooses a band: below 40 a legal drag, 40–44 a drag onto any pile, 45–54
    // a right-click, 55–61 a double-click, 62–79 a click, then AutoMove, AutoPlay, Undo, Redo and
    // Hint. A band with nothing to offer falls through to the next one, so a roll of 10 with no
    // legal drag becomes a drag onto any pile.
    const int choice = pick(100);
    if (choice < 40) {
        const std::vector<Action> drags = legalDrags();
        if (!drags.empty()) return drags[static_cast<std::size_t>(pick(static_cast<int>(drags.size())))];
    }
    if (choice < 45) {
        // Anywhere at all: what nothing takes glides back.
        std::vector<Action> cards = placesToPoint(Kind::Drag);
        std::erase_if(cards,
                      [](const Action& a) { return a.slot == 0 || !faceUp(engine::pile(a.pile).Cards[a.slot]); });
        if (!cards.empty()) {
            Action drag = cards[static_cast<std::size_t>(pick(static_cast<int>(cards.size())))];
            // Any pile from 1 to PileCount, its own pile included.
            drag.target = 1 + pick(table().PileCount);
            return drag;
        }
    }
    if (choice < 62) {
        const std::vector<Action> places = placesToPoint(choice < 55 ? Kind::RightClick : Kind::DoubleClick);
        if (!places.empty()) return places[static_cast<std::size_t>(pick(static_cast<int>(places.size())))];
    }
    if (choice < 80) {
        // Mostly the stock where there is one: it deals, and redeals once it is empty.
        const int stock = table().StockPile;
        // Rolls 62–76 click the stock when there is one; rolls 77–79, or any roll in this band
        // when there is no stock, click a random pile.
        return {Kind::Click, stock != 0 && choice < 77 ? stock : 1 + pick(table().PileCount), 0, 0};
    }
    if (choice < 83 && offered("mnuMove")) return {Kind::AutoMove};
    if (choice < 86 && ports::gameWindow().isControlVisible("mnuAuto"))
        return {Kind::AutoPlay, 0, 0, engine::gameState().AutoPlayOn == 0 ? 1 : 0};
    if (choice < 93) return {Kind::Undo};
    if (choice < 96) return {Kind::Redo};
    return {Kind::Hint};
}

void Perform(const Action& a) {
    switch (a.kind) {
        case Kind::Drag: {
            const engine::Point press = pointAt(a.pile, a.slot);
            // Presses on the card and releases at the point that DropPoint gives for that card on
            // the target pile.
            play::Drag(press, play::DropPoint(engine::pile(a.pile).Cards[a.slot], press, a.target));
            break;
        }
        case Kind::RightClick: play::RightClick(pointAt(a.pile, a.slot)); break;
        case Kind::DoubleClick: play::DoubleClick(pointAt(a.pile, a.slot)); break;
        case Kind::Click: {
            const int top = engine::pile(a.pile).CardCount;
            // An empty pile is clicked at its PlacePoint.
            play::Click(top > 0 ? *play::CardPoint(a.pile, top) : play::PlacePoint(a.pile));
            break;
        }
        case Kind::Hint: play::HintMove(); break;
        // AutoMove is played as the Enter key.
        case Kind::AutoMove: play::KeyDown(play::Key::Enter, false); break;
        case Kind::AutoPlay:
            // The menu command toggles, so it runs only when the wanted state differs from the
            // current one.
            if ((a.target != 0) != (engine::gameState().AutoPlayOn != 0)) play::AutoPlayCommand();
            break;
        case Kind::Undo: play::UndoCommand(); break;
        case Kind::Redo: play::RedoCommand(); break;
    }
}

Position Position::Now() {
    Position position;
    for (int p = 1; engine::IsPile(p); ++p) {
        const engine::Pile& pile = engine::pile(p);
        // Cards are kept from slot 1 on, because slot 0 of a pile is unused.
        position.piles.emplace_back(pile.Cards.begin() + 1, pile.Cards.begin() + 1 + pile.CardCount);
        std::vector<int>& faces = position.faces.emplace_back();
        for (int slot = 1; slot <= pile.CardCount; ++slot) faces.push_back(cardlib::GetCardStatus(pile.Cards[slot]));
        position.marks.push_back(pile.EmptyMark);
    }
    position.redealsUsed = table().RedealsUsed;
    for (int code = 1; code <= kLastCardCode; ++code)
        position.cards.push_back({cardlib::GetCardX(code), cardlib::GetCardY(code), cardlib::GetCardStatus(code),
                                  cardlib::GetCardBlocked(code), cardlib::IsCardDisabled(code), cardlib::GetUser2(code),
                                  cardlib::GetUser3(code)});
    return position;
}

// Names every differing pile, counted from 1, and the redeal counts, but only the first differing
// card, for example "pile 2 differs; card 14: (…) vs (…)".
std::string Position::DifferenceFrom(const Position& other) const {
    std::ostringstream text;
    for (std::size_t p = 0; p < piles.size() && p < other.piles.size(); ++p)
        if (piles[p] != other.piles[p] || faces[p] != other.faces[p] || marks[p] != other.marks[p])
            text << "pile " << p + 1 << " differs; ";
    if (redealsUsed != other.redealsUsed) text << "redeals used " << redealsUsed << " vs " << other.redealsUsed << "; ";
    for (std::size_t code = 0; code < cards.size() && code < other.cards.size(); ++code) {
        const Card& a = cards[code];
        const Card& b = other.cards[code];
        if (a == b) continue;
        text << "card " << code + 1 << ": (" << a.x << "," << a.y << ") s" << a.status << " b" << a.blocked << " d"
             << a.disabled << " on " << a.pile << "/" << a.slot << " vs (" << b.x << "," << b.y << ") s" << b.status
             << " b" << b.blocked << " d" << b.disabled << " on " << b.pile << "/" << b.slot;
        break;
    }
    return text.str();
}

// Gives the first broken rule as text, or an empty string when every rule holds.
std::string BrokenRule() {
    const engine::DealState& numbering = engine::dealState();
    std::vector<int> onPiles;
    for (int p = 1; engine::IsPile(p); ++p) {
        const engine::Pile& pile = engine::pile(p);
        const std::string where = "pile " + std::to_string(p);
        for (int slot = 1; slot <= pile.CardCount; ++slot) {
            const int card = pile.Cards[slot];
            onPiles.push_back(card);
            // Each card records its own pile and slot in User2 and User3, and these must match
            // where the card lies.
            if (cardlib::GetUser2(card) != p || cardlib::GetUser3(card) != slot)
                return "card " + std::to_string(card) + " in slot " + std::to_string(slot) + " of " + where +
                       " is recorded on pile " + std::to_string(cardlib::GetUser2(card)) + " slot " +
                       std::to_string(cardlib::GetUser3(card));
            // The stock's cards wait face down for a click on the top one, which must answer it.
            if (!faceUp(card) && p != table().StockPile && cardlib::IsCardDisabled(card) == 0)
                return "face-down card " + std::to_string(card) + " on " + where + " is not disabled";
        }
        // On each pile the top card is unblocked and the card directly below it is blocked.
        if (pile.CardCount >= 1 && cardlib::GetCardBlocked(pile.Cards[pile.CardCount]) != 0)
            return "the top card of " + where + " is blocked";
        if (pile.CardCount >= 2 && cardlib::GetCardBlocked(pile.Cards[pile.CardCount - 1]) == 0)
            return "the card under the top card of " + where + " is not blocked";
    }
    // The deck is counted from 1. Comparing the sorted lists catches a card that is missing,
    // doubled or not from the deck.
    std::vector<int> deck(numbering.Deck.begin() + 1, numbering.Deck.begin() + 1 + numbering.DeckSize);
    std::sort(onPiles.begin(), onPiles.end());
    std::sort(deck.begin(), deck.end());
    if (onPiles != deck) return "the piles do not hold every card of the deck exactly once";
    if (play::playState().DragState != play::DragKind::None) return "a gesture ended with a drag still under way";
    return {};
}

std::string Failure::Report() const {
    std::ostringstream text;
    text << gameName(game) << " (" << game << ") game number " << number << ": " << problem << "\n"
         << "Plays again in pellmara-cli --data-dir <an empty folder>:\n"
         << "open " << game << "\nplay " << number << "\n";
    for (const Action& action : actions) text << Command(action) << "\n";
    return text.str();
}

DealResult PlayDeal(int game, std::int32_t number, int actions, std::uint64_t seed) {
    Failure failure{game, number, {}, {}};
    WinWatch watch;
    // The hook holds `watch` by reference. Both ways out clear the hooks first, the fail lambda
    // and the step after the loop, so the hook never outlives `watch`.
    play::gameEndHooks().AnswerWin = [&watch] {
        ++watch.answered;
        watch.wonWhenAnswered = watch.wonWhenAnswered && play::IsWon();
    };
    const auto fail = [&](std::string problem) {
        play::gameEndHooks() = {};
        failure.problem = std::move(problem);
        return DealResult{failure, engine::gameState().GameOver};
    };

    Deal(game, number);
    if (std::string broken = BrokenRule(); !broken.empty()) return fail("after the deal, " + broken);
    const Position dealt = Position::Now();
    ActionPicker picker(seed);
    const engine::GameState& g = engine::gameState();
    // Ends after the given number of actions, or as soon as the deal counts as won.
    for (int n = 0; n < actions && !g.GameOver; ++n) {
        const Action action = picker.Next();
        failure.actions.push_back(action);
        const std::size_t before = engine::undoHistory().UndoList.size();
        Perform(action);
        if (std::string broken = BrokenRule(); !broken.empty()) return fail(broken);
        // The won test is made only when a move was added to the undo list, and never after Undo
        // or Redo.
        const bool moved = engine::undoHistory().UndoList.size() > before;
        const bool testsForWin = action.kind != Kind::Undo && action.kind != Kind::Redo;
        if (moved && testsForWin && g.GameOver != play::IsWon())
            return fail(g.GameOver ? "the deal counts as won, but the won test fails"
                                   : "the won test holds, but the deal does not count as won");
        // More than one answer in a deal, or an answer while the game is not won, fails the deal.
        if (watch.answered > 1 || !watch.wonWhenAnswered)
            return fail("a win was answered more than once, or without one");
    }
    play::gameEndHooks() = {};
    // Read before saveAndReplay deals again; a deal that counts as won ends with won true.
    const bool won = g.GameOver;
    if (std::string problem = saveAndReplay(game, number); !problem.empty()) return fail(problem);
    if (std::string problem = undoAndRedoEverything(dealt); !problem.empty()) return fail(problem);
    return {std::nullopt, won};
}

std::uint64_t DealSeed(std::uint64_t runSeed, int game, std::int32_t number) {
    // SplitMix64 over the three numbers: neighbouring numbers get unrelated actions.
    std::uint64_t x = runSeed ^ (static_cast<std::uint64_t>(game) << 40) ^ static_cast<std::uint32_t>(number);
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

}  // namespace random_play

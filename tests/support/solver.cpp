#include "tests/support/solver.h"

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <unordered_set>
#include <utility>

#include "engine/card_library.h"
#include "engine/game_state.h"
#include "engine/pile_table.h"
#include "engine/undo_history.h"
#include "play/autoplay.h"
#include "play/mouse_play.h"
#include "play/move_rules.h"
#include "play/play_state.h"
#include "play/scripted_gestures.h"
#include "play/undo.h"

namespace solver {
namespace {

using engine::pile;
using engine::table;

enum class Kind { Tableau, Cell, Foundation, Stock, Other };

Kind kindOf(int p) {
    const engine::TableState& t = table();
    const auto within = [p](int first, int last) { return first != 0 && p >= first && p <= last; };
    if (within(t.FirstTableau, t.LastTableau)) return Kind::Tableau;
    if (within(t.FirstCell, t.LastCell)) return Kind::Cell;
    if (within(t.FirstFoundation, t.LastFoundation)) return Kind::Foundation;
    if (p == t.StockPile) return Kind::Stock;
    return Kind::Other;
}

int topSlot(int p) { return pile(p).CardCount; }
bool isFaceUp(int card) { return cardlib::GetCardStatus(card) != 0; }
std::size_t historyLength() { return engine::undoHistory().UndoList.size(); }

// Piles that no rule tells apart: a position differs from another only by the order of these.
using Signature = std::tuple<Kind, std::int32_t, std::int32_t>;
Signature signatureOf(int p) { return {kindOf(p), pile(p).BuildRule, pile(p).EmptyAccepts}; }

// The position, the same for the two decks' copies of a card and for piles that only trade places.
std::string positionKey() {
    std::vector<std::pair<Signature, std::string>> piles;
    for (int p = 1; engine::IsPile(p); ++p) {
        std::string cards;
        for (int slot = 1; slot <= topSlot(p); ++slot) {
            const int card = pile(p).Cards[static_cast<std::size_t>(slot)];
            cards.push_back(static_cast<char>((card - 1) % 52 + (isFaceUp(card) ? 1 : 101)));
        }
        piles.emplace_back(signatureOf(p), std::move(cards));
    }
    std::sort(piles.begin(), piles.end());
    std::string key;
    for (const auto& entry : piles) key += entry.second + '|';
    return key;
}

// Whether the card already lies on the card below it as the pile's rule would put it there:
// moving it on rarely helps.
bool restsOnItsBuild(int p, int slot) {
    if (slot < 2 || kindOf(p) != Kind::Tableau) return false;
    const int below = pile(p).Cards[static_cast<std::size_t>(slot - 1)];
    if (!isFaceUp(below)) return false;
    engine::TableState& t = table();
    t.MovingCard = pile(p).Cards[static_cast<std::size_t>(slot)];
    t.TargetCard = below;
    return play::CanPlace();
}

struct Candidate {
    Move move;
    int priority = 0;
};

int priorityOf(const Move& move, bool built) {
    const Kind from = kindOf(move.from);
    switch (kindOf(move.to)) {
        case Kind::Foundation: return 1000;
        case Kind::Tableau:
            if (pile(move.to).CardCount == 0) return built ? 150 : 300;
            return built ? 0 : 500 + (from == Kind::Tableau ? 0 : 100) + (move.slot == 1 ? 50 : 0);
        default: return built ? 60 : 120;  // a free cell or a reserve
    }
}

// Every move worth trying, most promising first. Of several empty piles that no rule tells
// apart only the first is a destination.
std::vector<Candidate> candidates() {
    const engine::TableState& t = table();
    std::vector<Candidate> found;
    for (int p = 1; engine::IsPile(p); ++p) {
        const Kind from = kindOf(p);
        if (from == Kind::Foundation || from == Kind::Stock) continue;
        for (int slot = topSlot(p); slot >= 1 && isFaceUp(pile(p).Cards[static_cast<std::size_t>(slot)]); --slot) {
            const bool single = slot == topSlot(p);
            if (!play::CardPoint(p, slot)) continue;  // hidden under the next card: no press reaches it
            if (!single) {
                table().MovingCard = pile(p).Cards[static_cast<std::size_t>(slot)];
                if (!play::CanPickUpBlock()) break;
            }
            const bool built = restsOnItsBuild(p, slot);
            std::set<Signature> emptyTried;
            for (int q = 1; engine::IsPile(q); ++q) {
                const Kind to = kindOf(q);
                if (q == p || to == Kind::Stock || (from == Kind::Cell && to == Kind::Cell)) continue;
                if (!single && to != Kind::Tableau) continue;
                if (pile(q).CardCount == 0) {
                    // A whole pile to an empty one of its kind changes nothing.
                    if (slot == 1 && signatureOf(q) == signatureOf(p)) continue;
                    if (!emptyTried.insert(signatureOf(q)).second) continue;
                }
                const Move move{p, slot, q};
                const int priority = priorityOf(move, built);
                // A card that already lies where it belongs gains nothing from another such place.
                if (priority > 0) found.push_back({move, priority});
            }
        }
    }
    if (t.StockPile != 0 && topSlot(t.StockPile) > 0 && !isFaceUp(engine::TopCard(t.StockPile)))
        found.push_back({{t.StockPile, topSlot(t.StockPile), 0}, 80});
    std::stable_sort(found.begin(), found.end(),
                     [](const Candidate& a, const Candidate& b) { return a.priority > b.priority; });
    return found;
}

// Lets MovingCard go over the middle of the empty pile q, as a release there would: special
// empty rules apply, and a refused card glides back to where it lies.
bool dropOnEmptyPile(int q, std::size_t historyBefore) {
    const engine::Pile& target = pile(q);
    play::PlayState& s = play::playState();
    s.DragHomeX = cardlib::GetCardX(table().MovingCard);
    s.DragHomeY = cardlib::GetCardY(table().MovingCard);
    play::DropCardOnPile((target.Left + target.Right) / 2, (target.Top + target.Bottom) / 2);
    return historyLength() > historyBefore;
}

// Plays the move as the mouse handlers would, with the after-move step; false when the rules
// refuse it (nothing has changed then).
bool apply(const Move& move) {
    engine::TableState& t = table();
    const std::size_t before = historyLength();
    t.MovingCard = pile(move.from).Cards[static_cast<std::size_t>(move.slot)];
    if (move.to == 0) {
        play::StockAction();
        return historyLength() > before;
    }
    bool moved = false;
    if (move.slot == topSlot(move.from)) {
        moved = pile(move.to).CardCount > 0 ? play::TryDropOnPile(move.to) : dropOnEmptyPile(move.to, before);
    } else if (play::CanPickUpBlock()) {
        play::PrepareBlock();
        moved = (pile(move.to).CardCount > 0 || !play::ExceedsDropLimit(move.to)) && play::MoveBlockTo(move.to);
        play::playState().DragState = play::DragKind::None;
    }
    if (moved) play::AfterMove();
    return moved;
}

void undoTo(std::size_t length) {
    while (historyLength() > length) play::UndoOne();
}

class Search {
public:
    explicit Search(std::int64_t limit) : limit_(limit) {}

    bool run() {
        if (engine::gameState().GameOver) return true;
        if (visited_ >= limit_ || !seen_.insert(positionKey()).second) return false;
        ++visited_;
        for (const Candidate& candidate : candidates()) {
            const std::size_t mark = historyLength();
            if (!apply(candidate.move)) continue;
            line_.push_back({candidate.move, PilesNow()});
            if (run()) return true;
            line_.pop_back();
            undoTo(mark);
        }
        return false;
    }

    std::vector<Step> line() && { return std::move(line_); }

private:
    std::int64_t limit_;
    std::int64_t visited_ = 0;
    std::unordered_set<std::string> seen_;
    std::vector<Step> line_;
};

}  // namespace

Piles PilesNow() {
    Piles all;
    for (int p = 1; engine::IsPile(p); ++p) {
        const engine::Pile& each = pile(p);
        all.emplace_back(each.Cards.begin() + 1, each.Cards.begin() + 1 + each.CardCount);
    }
    return all;
}

std::optional<std::vector<Step>> Solve(std::int64_t positionLimit) {
    Search search(positionLimit);
    if (!search.run()) return std::nullopt;
    return std::move(search).line();
}

}  // namespace solver

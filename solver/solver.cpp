#include "solver/solver.h"

#include <algorithm>
#include <array>
#include <optional>
#include <tuple>
#include <unordered_set>
#include <utility>

#include "engine/card_library.h"
#include "engine/game_state.h"
#include "engine/pile_table.h"
#include "engine/ports/game_window.h"
#include "engine/ports/sound.h"
#include "engine/undo_history.h"
#include "persist/players.h"
#include "platform/hooks.h"
#include "play/autoplay.h"
#include "play/game_end.h"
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

int cardAt(int p, int slot) { return pile(p).Cards[static_cast<std::size_t>(slot)]; }
bool isFaceUp(int card) { return cardlib::GetCardStatus(card) != 0; }
std::size_t historyLength() { return engine::undoHistory().UndoList.size(); }

void undoTo(std::size_t length) {
    while (historyLength() > length) play::UndoOne();
}

// ---- What stays fixed while the search runs --------------------------------------------------

// Each pile's kind, and a number it shares with the piles alike: piles that no rule tells apart,
// since their kinds, rules and fanning are the same. A pile with an empty rule below 0 (one that
// depends on where the pile lies) is alike to none.
struct Shape {
    std::vector<Kind> kind;  // by pile number; [0] unused
    std::vector<int> alike;
    int stock = 0;

    Shape() {
        using Signature = std::tuple<Kind, std::int32_t, std::int32_t, std::int32_t, std::int32_t>;
        std::vector<Signature> signatures;
        kind.push_back(Kind::Other);
        alike.push_back(-1);
        for (int p = 1; engine::IsPile(p); ++p) {
            const engine::Pile& each = pile(p);
            kind.push_back(kindOf(p));
            const Signature signature{kind.back(), each.BuildRule, each.EmptyAccepts, each.SpreadX, each.SpreadY};
            const auto found = std::find(signatures.begin(), signatures.end(), signature);
            if (each.EmptyAccepts < 0 || found == signatures.end()) {
                alike.push_back(static_cast<int>(signatures.size()));
                signatures.push_back(signature);
            } else {
                alike.push_back(static_cast<int>(found - signatures.begin()));
            }
        }
        stock = table().StockPile;
    }

    int piles() const { return static_cast<int>(kind.size()) - 1; }
};

// ---- The position key --------------------------------------------------------------------------

std::uint64_t mixed(std::uint64_t h) {
    h ^= h >> 31;
    h *= 0x9E3779B97F4A7C15ull;
    return h ^ (h >> 29);
}

// A 64-bit hash of the whole table, the same for positions that differ only by the two decks'
// copies of a card or by the order of piles alike. Each key reads every card once.
class PositionKey {
public:
    explicit PositionKey(const Shape& shape) {
        for (int p = 1; p <= shape.piles(); ++p) {
            const auto id = static_cast<std::size_t>(shape.alike[static_cast<std::size_t>(p)]);
            if (id >= groups_.size()) groups_.resize(id + 1);
            groups_[id].push_back(p);
        }
        countsRedeals_ = table().RedealsAllowed != engine::kUnlimitedRedeals;
    }

    std::uint64_t operator()() const {
        std::uint64_t key = countsRedeals_ ? static_cast<std::uint64_t>(table().RedealsUsed) + 1 : 0;
        std::array<std::uint64_t, engine::kMaxPileCards> hashes{};
        for (const std::vector<int>& group : groups_) {
            for (std::size_t i = 0; i < group.size(); ++i) hashes[i] = pileHash(group[i]);
            std::sort(hashes.begin(), hashes.begin() + static_cast<std::ptrdiff_t>(group.size()));
            for (std::size_t i = 0; i < group.size(); ++i) key = mixed(key ^ hashes[i]);
            key = mixed(key + 0x51ED27ull);  // where one group ends and the next begins
        }
        return key;
    }

private:
    static std::uint64_t pileHash(int p) {
        const engine::Pile& each = pile(p);
        std::uint64_t h = 0xC0FFEEull + static_cast<std::uint64_t>(each.CardCount);
        for (int slot = 1; slot <= each.CardCount; ++slot) {
            const int card = each.Cards[static_cast<std::size_t>(slot)];
            const auto value = static_cast<std::uint64_t>((card - 1) % 52 * 2 + (isFaceUp(card) ? 1 : 0));
            h = (h ^ (value + 1)) * 0x100000001B3ull;
        }
        return mixed(h);
    }

    std::vector<std::vector<int>> groups_;
    bool countsRedeals_ = false;
};

// ---- Moves worth trying ----------------------------------------------------------------------------

// Whether the card in the slot lies on the card below it as its pile's rule would put it there.
bool restsOnItsBuild(const engine::Pile& each, int slot) {
    const int below = each.Cards[static_cast<std::size_t>(slot - 1)];
    if (!isFaceUp(below)) return false;
    engine::TableState& t = table();
    t.MovingCard = each.Cards[static_cast<std::size_t>(slot)];
    t.TargetCard = below;
    return play::CanPlace();
}

// Every move the rules might take from pile p: its face-up cards that a press reaches and that
// may be lifted, each to every other pile but the stock (a block to the tableau only). Of empty
// piles alike only the first is a destination, and a whole pile gains nothing there.
void addMovesFrom(const Shape& shape, int p, std::vector<Move>& found) {
    const auto at = [](const std::vector<Kind>& kinds, int q) { return kinds[static_cast<std::size_t>(q)]; };
    const Kind from = at(shape.kind, p);
    const engine::Pile& source = pile(p);
    engine::TableState& t = table();
    std::vector<int> emptyTried;
    for (int slot = source.CardCount; slot >= 1 && isFaceUp(cardAt(p, slot)); --slot) {
        const bool single = slot == source.CardCount;
        if (!play::CardPoint(p, slot)) continue;  // hidden under the next card: no press reaches it
        t.MovingCard = cardAt(p, slot);
        if (single ? play::PickUpForbidden() : !play::CanPickUpBlock()) break;
        emptyTried.clear();
        for (int q = 1; q <= shape.piles(); ++q) {
            const Kind to = at(shape.kind, q);
            if (q == p || q == shape.stock || (from == Kind::Cell && to == Kind::Cell)) continue;
            if (!single && to != Kind::Tableau) continue;
            if (pile(q).CardCount > 0 && single) {
                // What a drop of one card on q's top card asks, and all it asks.
                t.TargetCard = engine::TopCard(q);
                if (!play::CanPlace()) continue;
            } else if (pile(q).CardCount == 0) {
                const int alike = shape.alike[static_cast<std::size_t>(q)];
                if (slot == 1 && alike == shape.alike[static_cast<std::size_t>(p)]) continue;
                if (std::find(emptyTried.begin(), emptyTried.end(), alike) != emptyTried.end()) continue;
                emptyTried.push_back(alike);
            }
            found.push_back({p, slot, q});
        }
        if (from == Kind::Foundation) break;  // only a foundation's top card leaves it
    }
}

std::vector<Move> candidates(const Shape& shape) {
    std::vector<Move> found;
    for (int p = 1; p <= shape.piles(); ++p)
        if (p != shape.stock && pile(p).CardCount > 0) addMovesFrom(shape, p, found);
    if (shape.stock != 0) {
        const int top = pile(shape.stock).CardCount;
        if (top == 0 || !isFaceUp(cardAt(shape.stock, top))) found.push_back({shape.stock, top, 0});
    }
    return found;
}

// How promising a position looks: cards home count most, then empty piles to work with; every
// card of the tableau that does not rest on its build costs as much as the cards lying on it,
// which must go before it can be put right.
int promise(const Shape& shape) {
    int score = 0;
    for (int p = 1; p <= shape.piles(); ++p) {
        const engine::Pile& each = pile(p);
        switch (shape.kind[static_cast<std::size_t>(p)]) {
            case Kind::Foundation: score += 100 * each.CardCount; break;
            case Kind::Cell: score += each.CardCount == 0 ? 25 : 0; break;
            case Kind::Tableau:
                if (each.CardCount == 0) score += 50;
                for (int slot = 2; slot <= each.CardCount; ++slot)
                    if (!restsOnItsBuild(each, slot)) score -= 10 + 3 * (each.CardCount - slot);
                break;
            default: break;
        }
    }
    return score;
}

// ---- Playing moves -------------------------------------------------------------------------------

// Lets MovingCard go over the middle of the empty pile q, as a release there would: special
// empty rules apply, and a refused card glides back to where it lies.
void dropOnEmptyPile(int q) {
    const engine::Pile& target = pile(q);
    play::PlayState& s = play::playState();
    s.DragHomeX = cardlib::GetCardX(table().MovingCard);
    s.DragHomeY = cardlib::GetCardY(table().MovingCard);
    play::DropCardOnPile((target.Left + target.Right) / 2, (target.Top + target.Bottom) / 2);
}

// A press on the stock: its face-down top card deals, the empty stock's place redeals.
void pressStock(int p) {
    const int top = pile(p).CardCount;
    if (top == 0) {
        const engine::Point place = play::PlacePoint(p);
        play::EmptyPlaceAction(place.x, place.y);
        return;
    }
    table().MovingCard = cardAt(p, top);
    play::StockAction();
}

void moveCards(const Move& move) {
    engine::TableState& t = table();
    t.MovingCard = cardAt(move.from, move.slot);
    if (move.slot == pile(move.from).CardCount) {
        if (pile(move.to).CardCount > 0) play::TryDropOnPile(move.to);
        else dropOnEmptyPile(move.to);
    } else if (play::CanPickUpBlock()) {
        play::PrepareBlock();
        if (pile(move.to).CardCount > 0 || !play::ExceedsDropLimit(move.to)) play::MoveBlockTo(move.to);
        play::playState().DragState = play::DragKind::None;
    }
}

bool isMove(const Move& move) {
    if (!engine::IsPile(move.from) || move.slot < 0 || move.slot > pile(move.from).CardCount) return false;
    if (move.to == 0) return move.from == table().StockPile;
    return move.slot >= 1 && engine::IsPile(move.to) && move.to != move.from;
}

// ---- Searching without being seen ----------------------------------------------------------------

// The game window as the search sees it: no window to paint, and menus and panels that keep what
// the player sees. The search ends where it began, so they stay right.
class UnseenWindow final : public ports::GameWindow {
public:
    explicit UnseenWindow(ports::GameWindow& real) : real_(real) {}
    platform::WindowHandle handle() const override { return 0; }
    int innerWidth() const override { return real_.innerWidth(); }
    int innerHeight() const override { return real_.innerHeight(); }
    int ShowToolbar() override { return real_.toolbarHeight(); }
    int ShowStatusBar() override { return real_.statusBarHeight(); }
    int toolbarHeight() const override { return real_.toolbarHeight(); }
    int statusBarHeight() const override { return real_.statusBarHeight(); }
    void setCaption(const std::string&) override {}
    void setControlVisible(const std::string&, bool) override {}
    void setControlEnabled(const std::string&, bool) override {}
    bool isControlEnabled(const std::string& control) const override { return real_.isControlEnabled(control); }
    void setControlChecked(const std::string&, bool) override {}
    bool isControlVisible(const std::string& control) const override { return real_.isControlVisible(control); }
    void setControlText(const std::string&, const std::string&) override {}
    void setStatusPanel(const std::string&, const std::string&) override {}
    void openWindow() override {}
    void showWindow() override {}
    void closeWindow() override {}
    ports::WindowFrame frame() const override { return real_.frame(); }
    void setFrame(const ports::WindowFrame&) override {}
    ports::WindowState windowState() const override { return real_.windowState(); }
    void setWindowState(ports::WindowState) override {}

private:
    ports::GameWindow& real_;
};

class Silence final : public ports::Sound {
public:
    void play(ports::SoundKind) override {}
};

// While it lives, moves are made unseen and unheard, every glide is a single step without a
// pause, and the deal counts as over, so that a win the search reaches records nothing; the
// history's redo list and mark, the game flags and the play registers come back as they were.
class UnseenPlay {
public:
    UnseenPlay()
        : window_(ports::gameWindow()),
          sound_(ports::sound()),
          unseen_(window_),
          history_(engine::undoHistory()),
          game_(engine::gameState()),
          registers_(registersNow()),
          play_(play::playState()),
          showStatus_(std::exchange(play::playHooks().ShowStatus, nullptr)),
          setAnimation_(persist::playerHooks().SetAnimation) {
        ports::installGameWindow(&unseen_);
        ports::installSound(&silence_);
        platform::Hooks quiet = platform::installHooks({});
        hooks_ = quiet;
        quiet.sleep = [](int) {};
        quiet.processPendingMessages = [] {};
        platform::installHooks(quiet);
        persist::playerHooks().SetAnimation = [](std::int32_t, std::int32_t) { cardlib::SetAnimation(1, 0); };
        cardlib::SetAnimation(1, 0);
        engine::gameState().GameOver = true;
    }

    ~UnseenPlay() {
        engine::UndoHistory& history = engine::undoHistory();
        history.RedoList = std::move(history_.RedoList);
        history.SnapshotMark = history_.SnapshotMark;
        history.Redoing = history_.Redoing;
        engine::gameState() = game_;
        restoreRegisters();
        play::playState() = play_;
        persist::playerHooks().SetAnimation = std::move(setAnimation_);
        persist::ApplyAnimationSpeed(0);
        platform::installHooks(hooks_);
        play::playHooks().ShowStatus = std::move(showStatus_);
        ports::installSound(&sound_);
        ports::installGameWindow(&window_);
    }

    UnseenPlay(const UnseenPlay&) = delete;
    UnseenPlay& operator=(const UnseenPlay&) = delete;

private:
    struct Registers {
        std::int32_t MovingCard;
        std::int32_t TargetCard;
        std::array<std::int32_t, engine::kMaxPileCards> BlockCards;
        std::int32_t BlockSize;
    };
    static Registers registersNow() {
        const engine::TableState& t = table();
        return {t.MovingCard, t.TargetCard, t.BlockCards, t.BlockSize};
    }
    void restoreRegisters() const {
        engine::TableState& t = table();
        t.MovingCard = registers_.MovingCard;
        t.TargetCard = registers_.TargetCard;
        t.BlockCards = registers_.BlockCards;
        t.BlockSize = registers_.BlockSize;
    }

    ports::GameWindow& window_;
    ports::Sound& sound_;
    UnseenWindow unseen_;
    Silence silence_;
    engine::UndoHistory history_;
    engine::GameState game_;
    Registers registers_;
    play::PlayState play_;
    std::function<void()> showStatus_;
    std::function<void(std::int32_t, std::int32_t)> setAnimation_;
    platform::Hooks hooks_;
};

// ---- The search ----------------------------------------------------------------------------------

// Depth first, on a stack of its own, the most promising position first: each frame holds a
// position's unseen successors still to visit, best first, and the history length it has.
class Search {
public:
    explicit Search(const Budget& budget)
        : budget_(budget), started_(std::chrono::steady_clock::now()), key_(shape_) {}

    Result run() {
        Result result;
        const std::size_t root = historyLength();
        seen_.insert(key_());
        frames_.push_back({{}, 0, root});
        if (!expand(frames_.back())) result.verdict = Verdict::Winnable;
        while (result.verdict != Verdict::Winnable && !frames_.empty()) {
            if (outOfBudget()) break;
            Frame& frame = frames_.back();
            if (frame.next == frame.moves.size()) {
                frames_.pop_back();
                if (!frames_.empty()) undoTo(frames_.back().mark);
                continue;
            }
            Apply(frame.moves[frame.next++]);
            frames_.push_back({{}, 0, historyLength()});
            if (!expand(frames_.back())) result.verdict = Verdict::Winnable;
        }
        if (result.verdict == Verdict::Winnable) {
            for (const Frame& each : frames_) {
                if (each.next > 0) result.line.push_back(each.moves[each.next - 1]);
            }
            result.line.push_back(winningMove_);
        } else if (frames_.empty()) {
            result.verdict = Verdict::Unwinnable;
        }
        undoTo(root);
        result.positions = static_cast<std::int64_t>(seen_.size());
        return result;
    }

private:
    struct Frame {
        std::vector<Move> moves;
        std::size_t next = 0;
        std::size_t mark = 0;
    };

    // Fills the frame, whose position is on the table, with its unseen successors, best first;
    // false when one of them wins (the frame's moves then end with it).
    bool expand(Frame& frame) {
        std::vector<std::pair<int, Move>> found;
        for (const Move& move : candidates(shape_)) {
            if (!Apply(move)) continue;
            if (play::IsWon()) {
                winningMove_ = move;
                undoTo(frame.mark);
                return false;
            }
            if (seen_.insert(key_()).second) found.emplace_back(promise(shape_), move);
            undoTo(frame.mark);
        }
        std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        for (const auto& [score, move] : found) frame.moves.push_back(move);
        return true;
    }

    bool outOfBudget() {
        if (static_cast<std::int64_t>(seen_.size()) >= budget_.positions) return true;
        // The clock and the caller are asked every few dozen steps: both cost more than a step.
        if (++steps_ % 32 != 0) return false;
        return std::chrono::steady_clock::now() - started_ >= budget_.time || (budget_.stop && budget_.stop());
    }

    const Budget& budget_;
    std::chrono::steady_clock::time_point started_;
    Shape shape_;
    PositionKey key_;
    std::unordered_set<std::uint64_t> seen_;
    std::vector<Frame> frames_;
    Move winningMove_;
    std::uint64_t steps_ = 0;
};

}  // namespace

bool Apply(const Move& move) {
    if (!isMove(move)) return false;
    const std::size_t before = historyLength();
    if (move.to == 0) {
        pressStock(move.from);
        return historyLength() > before;
    }
    moveCards(move);
    if (historyLength() == before) return false;
    play::AfterMove();
    return true;
}

Result Solve(const Budget& budget) {
    if (engine::gameState().GameOver) return {Verdict::Winnable, {}, 0};
    const UnseenPlay unseen;
    return Search(budget).run();
}

}  // namespace solver

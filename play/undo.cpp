#include "play/undo.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "engine/card_library.h"
#include "engine/pile_table.h"
#include "engine/ports/game_window.h"
#include "play/play_state.h"

namespace play {
namespace {

using engine::MoveRecord;

// Undo carries a step back to where its cards came from; redo carries it again.
enum class Direction { Back, Again };
enum class Placement { Glide, AtOnce };

// Steps inside a fill are taken with it; a history that nests fills deeper than any game does
// is taken entry by entry, so that no list can run the stack out.
constexpr int kMaxNesting = 4;

void setEnabled(std::initializer_list<const char*> controls, bool enabled) {
    ports::GameWindow& window = ports::gameWindow();
    for (const char* control : controls) window.setControlEnabled(control, enabled);
}

void redraw(int card) {
    cardlib::DrawCard(ports::gameWindow().handle(), card, cardlib::GetCardX(card), cardlib::GetCardY(card));
}

bool isTopCard(int card) {
    const int p = cardlib::GetUser2(card);
    return card != 0 && engine::IsPile(p) && engine::TopCard(p) == card;
}

// Makes a card ready to be put down: enabled, and turned over when asked. A gliding card turns
// where it lies before it moves.
void prepare(int card, bool turn, bool glide) {
    cardlib::SetCardDisabled(card, 0);
    if (!turn) return;
    cardlib::SetCardStatus(card, cardlib::GetCardStatus(card) != 0 ? 0 : 1);
    if (glide) redraw(card);
}

// Puts a prepared card down on dest. A card that lands face down off the stock waits covered, as
// a deal leaves it, whatever history turned it.
void putDown(int card, int dest, bool glide) {
    engine::PutCard(card, dest, glide);
    if (cardlib::GetCardStatus(card) == 0 && dest != engine::table().StockPile) cardlib::SetCardDisabled(card, -1);
}

// Moves a pile's top card onto dest; false when it is not a top card or dest is no pile.
bool relocate(int card, int dest, bool turn, Placement how) {
    if (!isTopCard(card) || !engine::IsPile(dest)) return false;
    const bool glide = how == Placement::Glide;
    prepare(card, turn, glide);
    engine::TakeCard(card, glide);
    putDown(card, dest, glide);
    return true;
}

// A redeal given back: one more may be used, and the stock shows that it may be redealt.
void giveRedealBack(const MoveRecord& entry) {
    engine::TableState& t = engine::table();
    if (t.RedealsUsed <= 0 || entry.ToPile != t.StockPile || !engine::IsPile(t.StockPile)) return;
    --t.RedealsUsed;
    engine::pile(t.StockPile).EmptyMark = 2;
    engine::PaintPileMarks(t.StockPile, t.StockPile);
}

// A redeal used again; the last one allowed marks the stock as not to be redealt.
void useRedealAgain(const MoveRecord& entry) {
    engine::TableState& t = engine::table();
    if (entry.ToPile != t.StockPile || !engine::IsPile(t.StockPile)) return;
    if (++t.RedealsUsed != t.RedealsAllowed) return;
    engine::Pile& stock = engine::pile(t.StockPile);
    stock.EmptyMark = 1;
    engine::PaintPileMarks(t.StockPile, t.StockPile);
    for (int slot = 1; slot <= stock.CardCount; ++slot) redraw(stock.Cards[slot]);
}

// Carries out steps of one list in one direction. Undo reads the undo list and hands each
// reversed entry to the redo list; redo reads the redo list and records each entry again.
// Both lists keep a step's entries in the same order, so a step read from either list is
// walked the same way: its header on top, the entries it ties together below it.
//
// Redo checks every entry against the table before it acts, since a redo list may come from
// outside (a saved game): an entry whose cards do not lie where it says is not carried out, and
// the step is then reported as not fitting the table.
class Steps {
public:
    explicit Steps(Direction direction)
        : direction_(direction),
          list_(direction == Direction::Back ? engine::undoHistory().UndoList : engine::undoHistory().RedoList) {}

    bool fitted() const { return fits_; }

    // Carries out the step whose newest entry is list_[i]; the number of entries it took.
    int run(int i, Placement single, int depth = 0) {
        const MoveRecord entry = list_[static_cast<std::size_t>(i)];
        switch (entry.Kind) {
            case engine::kCardMove:
                if (fits(!again() || liesOn(entry.Card, entry.FromPile)))
                    relocate(entry.Card, destination(entry), entry.Flip != 0, single);
                emit(entry);
                return 1;
            case engine::kBlockMove: return block(i, entry);
            case engine::kTurnUp: turnUp(entry); return 1;
            case engine::kTurnOver:
            case engine::kTurnOverAll: turnOver(entry); return 1;
            case engine::kDealRounds:
                if (depth < kMaxNesting) return dealRounds(i, entry, depth);
                break;
            case engine::kFillEmpty:
                // Every entry of a fill is put down at once, the move that emptied the pile too.
                if (depth < kMaxNesting) return walk(i, entry, entry.Card, Placement::AtOnce, depth);
                break;
            default: break;
        }
        emit(entry);  // nothing to carry out, but the lists stay whole
        return 1;
    }

private:
    bool again() const { return direction_ == Direction::Again; }

    // Notes a check that failed; true when it held.
    bool fits(bool holds) {
        fits_ = fits_ && holds;
        return holds;
    }

    static bool liesOn(int card, int p) { return isTopCard(card) && cardlib::GetUser2(card) == p; }

    int destination(const MoveRecord& entry) const {
        return direction_ == Direction::Back ? entry.FromPile : entry.ToPile;
    }

    void emit(const MoveRecord& entry) const {
        if (direction_ == Direction::Back) PushRedo(entry);
        else engine::RecordMove(entry.Kind, entry.Card, entry.FromPile, entry.ToPile, entry.Flip, entry.Animate);
    }

    // The block's cards lie below the header, its top card first: they are lifted in that
    // order and put down the other way round, so the block keeps its order.
    int block(int i, const MoveRecord& header) {
        const int count = std::clamp(header.Card, 0, i);
        const auto first = list_.begin() + (i - count);
        const std::vector<MoveRecord> cards(first, first + count);
        const int dest = destination(header);
        const auto liftable = [&](int card) { return again() ? liesOn(card, header.FromPile) : isTopCard(card); };
        int lifted = 0;
        while (lifted < count && engine::IsPile(dest) && liftable(cards[lifted].Card)) {
            engine::TakeCard(cards[lifted].Card, cards[lifted].Animate != 0);
            ++lifted;
        }
        fits(lifted == count || !again());
        for (int k = lifted - 1; k >= 0; --k) {
            const MoveRecord& card = cards[k];
            prepare(card.Card, card.Flip != 0, card.Animate != 0);
            putDown(card.Card, dest, card.Animate != 0);
        }
        for (const MoveRecord& card : cards) emit(card);
        emit(header);
        return count + 1;
    }

    void turnUp(const MoveRecord& entry) {
        if (again() && !fits(liesOn(entry.Card, entry.FromPile) && cardlib::GetCardStatus(entry.Card) == 0)) {
            emit(entry);
            return;
        }
        if (engine::IsPile(entry.FromPile)) {
            const bool back = direction_ == Direction::Back;
            engine::Pile& pile = engine::pile(entry.FromPile);
            cardlib::SetCardStatus(entry.Card, back ? 0 : 1);
            cardlib::SetCardDisabled(entry.Card, back ? -1 : 0);
            if (pile.FaceDownCount >= 0) pile.FaceDownCount += back ? 1 : -1;
            redraw(entry.Card);
        }
        emit(entry);
    }

    // Cards turned over one by one from one pile onto another. Doing it again writes its own
    // entry. A pile turned onto itself, which only a damaged history can say, is no move.
    void turnOver(const MoveRecord& entry) {
        const bool move = entry.FromPile != entry.ToPile && engine::IsPile(entry.FromPile) && engine::IsPile(entry.ToPile);
        if (direction_ == Direction::Again) {
            if (!fits(move && turnsOverWhatLies(entry))) return;
            if (entry.Kind == engine::kTurnOver) {
                engine::TurnOverCards(entry.Card, entry.FromPile, entry.ToPile);
            } else {
                engine::TurnOverAll(entry.FromPile, entry.ToPile);
                useRedealAgain(entry);
            }
            return;
        }
        const int cards = move ? std::min(entry.Card, engine::pile(entry.ToPile).CardCount) : 0;
        for (int n = 0; n < cards; ++n) relocate(engine::TopCard(entry.ToPile), entry.FromPile, true, Placement::Glide);
        PushRedo(entry);
        if (entry.Kind == engine::kTurnOverAll) giveRedealBack(entry);
    }

    // Cards are turned over only off the stock, and all of them only back onto it, where face-down
    // cards belong; the cards an entry turns over lie on its source, and a redeal is still allowed.
    static bool turnsOverWhatLies(const MoveRecord& entry) {
        const engine::TableState& t = engine::table();
        const std::int32_t lying = engine::pile(entry.FromPile).CardCount;
        if (entry.Kind == engine::kTurnOver)
            return entry.FromPile == t.StockPile && entry.Card >= 0 && entry.Card <= lying;
        const bool redealLeft = t.RedealsAllowed == engine::kUnlimitedRedeals || t.RedealsUsed < t.RedealsAllowed;
        return entry.ToPile == t.StockPile && entry.Card == lying && redealLeft;
    }

    // The header keeps the face of the card nearest to it, as it was before: the newest card
    // dealt when undoing, the first one when redoing.
    int dealRounds(int i, MoveRecord header, int depth) {
        if (header.Card > 0 && i > 0)
            header.FromPile = cardlib::GetCardStatus(list_[static_cast<std::size_t>(i - 1)].Card);
        const Placement how = header.Animate != 0 ? Placement::Glide : Placement::AtOnce;
        return walk(i, header, header.Card, how, depth);
    }

    // Carries out `steps` steps below the header at i, from the one nearest to it down: the
    // newest first when undoing, the oldest first when redoing. Then the header itself.
    int walk(int i, const MoveRecord& header, int steps, Placement single, int depth) {
        int below = i - 1;
        for (int step = 0; step < steps && below >= 0; ++step) below -= run(below, single, depth + 1);
        emit(header);
        return i - below;
    }

    Direction direction_;
    const std::vector<MoveRecord>& list_;
    bool fits_ = true;
};

// Appends the entries of the step whose newest entry is list[i] as undoing it hands them to the
// redo list, walking the step as Steps::run does; the number of entries it takes, or 0 when a
// count does not fit the records before it, a block or deal ties anything but card moves, or a
// block's cards do not go where the block goes.
int appendForRedo(const std::vector<MoveRecord>& list, int i, int depth, std::vector<MoveRecord>& redo) {
    const MoveRecord& entry = list[static_cast<std::size_t>(i)];
    const bool grouped = entry.Kind == engine::kBlockMove ||
                         (depth < kMaxNesting && (entry.Kind == engine::kDealRounds || entry.Kind == engine::kFillEmpty));
    if (!grouped) {
        redo.push_back(entry);
        return 1;
    }
    if (entry.Card < 0 || entry.Card > i) return 0;
    const auto cardMove = [&](int k) { return list[static_cast<std::size_t>(k)].Kind == engine::kCardMove; };
    if (entry.Kind == engine::kBlockMove) {
        // A block's cards keep their order, and go where the block goes.
        for (int k = i - entry.Card; k < i; ++k) {
            const MoveRecord& card = list[static_cast<std::size_t>(k)];
            if (!cardMove(k) || card.FromPile != entry.FromPile || card.ToPile != entry.ToPile) return 0;
            redo.push_back(card);
        }
    } else {
        // The steps a deal or fill ties together, nearest first.
        int below = i - 1;
        for (int step = 0; step < entry.Card; ++step) {
            if (below < 0 || (entry.Kind == engine::kDealRounds && !cardMove(below))) return 0;
            const int taken = appendForRedo(list, below, depth + 1, redo);
            if (taken == 0) return 0;
            below -= taken;
        }
        redo.push_back(entry);
        return i - below;
    }
    redo.push_back(entry);
    return entry.Card + 1;
}

}  // namespace

void PushRedo(const MoveRecord& entry) {
    engine::undoHistory().RedoList.push_back(entry);
    setEnabled({"mnuRedo", "cmdRedo"}, true);
}

void UndoOne() {
    std::vector<MoveRecord>& list = engine::undoHistory().UndoList;
    // A turn-up is taken back with the step before it.
    bool turnUp = true;
    while (turnUp && !list.empty()) {
        const int newest = static_cast<int>(list.size()) - 1;
        turnUp = list.back().Kind == engine::kTurnUp;
        const int taken = Steps(Direction::Back).run(newest, Placement::Glide);
        list.resize(list.size() - static_cast<std::size_t>(taken));
    }
    if (list.empty()) setEnabled({"mnuUndo", "cmdUndo"}, false);
    ShowStatus();
}

bool RedoOne() {
    engine::UndoHistory& history = engine::undoHistory();
    std::vector<MoveRecord>& list = history.RedoList;
    if (list.empty()) return true;
    history.Redoing = true;
    Steps steps(Direction::Again);
    const int taken = steps.run(static_cast<int>(list.size()) - 1, Placement::Glide);
    list.resize(list.size() - static_cast<std::size_t>(taken));
    history.Redoing = false;
    if (list.empty()) setEnabled({"mnuRedo", "cmdRedo"}, false);
    ShowStatus();
    return steps.fitted();
}

bool ReplayHistory(const std::vector<MoveRecord>& undoList, const std::function<bool()>& between) {
    auto redo = RedoListFor(undoList);
    if (!redo) return false;
    engine::UndoHistory& history = engine::undoHistory();
    history.RedoList = std::move(*redo);
    setEnabled({"mnuRedo", "cmdRedo"}, !history.RedoList.empty());
    while (!history.RedoList.empty()) {
        if (!RedoOne() || !between()) return false;
    }
    return true;
}

std::optional<std::vector<MoveRecord>> RedoListFor(const std::vector<MoveRecord>& undoList) {
    std::vector<MoveRecord> redo;
    redo.reserve(undoList.size());
    for (int i = static_cast<int>(undoList.size()) - 1; i >= 0;) {
        const int taken = appendForRedo(undoList, i, 0, redo);
        if (taken == 0) return std::nullopt;
        i -= taken;
    }
    return redo;
}

void TakeSnapshot() {
    engine::UndoHistory& history = engine::undoHistory();
    history.SnapshotMark = static_cast<std::int32_t>(history.UndoList.size());
    setEnabled({"mnuUndoSnap", "cmdUndoSnap"}, true);
}

void UndoToSnapshot() {
    const engine::UndoHistory& history = engine::undoHistory();
    // A list that has become shorter than the mark, or no mark (-1), is undone to the deal.
    while (!history.UndoList.empty() && std::cmp_not_equal(history.UndoList.size(), history.SnapshotMark)) UndoOne();
}

}  // namespace play

#pragma once
// The random-play checker: plays a dealt game through the game window's handlers with random
// actions a player could take (drags, right and double clicks, clicks, hints, AutoMove, the
// AutoPlay switch, undo and redo) and checks after every action what must always hold:
//
// - every card of the deck lies on exactly one pile, once;
// - every card's pile and slot in the card library agree with the pile table;
// - a pile's top card is never blocked and the card under it always is;
// - a face-down card is disabled, except on the stock, whose top card answers a click;
// - after a move (undo and redo do not test for the win) the deal counts as won exactly when
//   the game's won test holds, and a won deal is answered once;
// - at the end, the game saved, read back and replayed on its deal gives the same position and
//   history; and undoing everything gives back the dealt position and redoing it all the last one.
//
// The card library must be initialised on the installed game window.

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace random_play {

struct Action {
    enum class Kind { Drag, RightClick, DoubleClick, Click, Hint, AutoMove, AutoPlay, Undo, Redo };
    Kind kind = Kind::Hint;
    int pile = 0;
    int slot = 0;  // 0 for a pile's empty area
    int target = 0;  // a drag's destination pile; AutoPlay: 1 switches it on, 0 off
};

// The action as a command of pellmara-cli.
std::string Command(const Action& action);

// Picks actions a player could take in the position on the table: mostly legal drags, and any
// of the other actions.
class ActionPicker {
public:
    explicit ActionPicker(std::uint64_t seed) : random_(seed) {}
    Action Next();

private:
    int pick(int count);
    std::mt19937_64 random_;
};

// Deals game number `number` of catalogue game `game` as game control does, without the player's
// stored options: autoplay does not run after the deal. A saved game is replayed before that
// after-move step, so it may be left out.
void Deal(int game, std::int32_t number, bool afterMove = true);

// Carries the action out through the game window's handlers and commands, as pellmara-cli does.
void Perform(const Action& action);

// Everything a move may change: each pile's cards, faces and mark, the redeals used, and the
// card library's record of every card.
struct Position {
    struct Card {
        int x, y, status, blocked, disabled, pile, slot;
        bool operator==(const Card&) const = default;
    };
    std::vector<std::vector<int>> piles;
    std::vector<std::vector<int>> faces;
    std::vector<int> marks;
    int redealsUsed = 0;
    std::vector<Card> cards;  // by card code

    bool operator==(const Position&) const = default;
    static Position Now();
    // The first things that differ, for a failure's message.
    std::string DifferenceFrom(const Position& other) const;
};

// The first rule of the list above that the position on the table breaks; empty when none.
std::string BrokenRule();

struct Failure {
    int game = 0;
    std::int32_t number = 0;
    std::string problem;
    std::vector<Action> actions;  // up to the one after which the problem showed

    // The game, the number, the problem and a pellmara-cli script that plays it again.
    std::string Report() const;
};

struct DealResult {
    std::optional<Failure> failure;
    bool won = false;
};

// Deals game number `number` of the catalogue's game `game` (1 to 16) and plays up to `actions`
// random actions drawn from `seed`, stopping early once the deal is won.
DealResult PlayDeal(int game, std::int32_t number, int actions, std::uint64_t seed);

// The seed of one deal of a run: the same run seed, game and number always give the same actions.
std::uint64_t DealSeed(std::uint64_t runSeed, int game, std::int32_t number);

}  // namespace random_play

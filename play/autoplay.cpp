#include "play/autoplay.h"

#include <cstdint>
#include <initializer_list>

#include "engine/card_library.h"
#include "engine/game_state.h"
#include "engine/pile_table.h"
#include "engine/ports/game_window.h"
#include "engine/ports/sound.h"
#include "persist/players.h"
#include "play/game_end.h"
#include "play/move_rules.h"
#include "play/play_state.h"

namespace play {
namespace {

using engine::pile;
using engine::table;

// What the after-move step does, by the game's AfterMoveMethod; other methods do nothing but
// refresh the score and test for the win.
struct AfterMoveSteps {
    std::int32_t method;
    bool fill;  // empty columns that take cards only from the stock or the waste get them
    bool turnUp;  // face-down top cards of the tableau are turned up
    bool autoPlay;  // while AutoPlayOn
};
constexpr AfterMoveSteps kAfterMoveSteps[] = {
    {1, false, true, true},  // Towers
    {2, false, false, true},  // the other built-in games with foundations
    {23, true, true, true},  // designed games
};

// The empty rule of columns that take cards only from the stock or the waste.
constexpr std::int32_t kFromStockOrWaste = -1;
// Which of the player's animation speeds the card library takes (ApplyAnimationSpeed).
constexpr int kGeneralSpeed = 0;
constexpr int kAutoPlaySpeed = 2;

const AfterMoveSteps* stepsOfGame() {
    const std::int32_t method = engine::gameState().GameMethods.AfterMoveMethod;
    for (const AfterMoveSteps& steps : kAfterMoveSteps)
        if (steps.method == method) return &steps;
    return nullptr;
}

std::int32_t cardsOn(int p) { return p >= 1 && engine::IsPile(p) ? pile(p).CardCount : 0; }

// Each fill counts one step more, so that undo takes it back with the move that emptied a column.
void fillEmptyColumns() {
    const engine::TableState& t = table();
    if (!engine::IsPile(t.FirstTableau) || pile(t.FirstTableau).EmptyAccepts != kFromStockOrWaste) return;
    if (cardsOn(t.WastePile) > 0) engine::FillEmptyFrom(t.WastePile, false, t.FirstTableau, t.LastTableau, 1);
    else if (cardsOn(t.StockPile) > 0) engine::FillEmptyFrom(t.StockPile, true, t.FirstTableau, t.LastTableau, 1);
}

bool takesPart(int p) { return engine::IsPile(p) && pile(p).AutoPlayFrom == -1 && pile(p).CardCount > 0; }

// Whether the foundation f takes the card by autoplay.
bool goesHome(int card, int f) {
    if (pile(f).CardCount == 0) return cardlib::GetCardValue(card) == pile(f).EmptyAccepts;
    engine::TableState& t = table();
    t.MovingCard = card;
    t.TargetCard = engine::TopCard(f);
    return CanPlace() && (engine::gameState().SafeAutoPlay != 1 || !HoldBack(card));
}

// The after-move step of one card autoplay played: turn-ups, fills and the win test, but no
// autoplay of its own, which the loop goes on with.
void afterAutoPlayedCard() {
    engine::GameState& g = engine::gameState();
    PlayState& s = playState();
    const std::int32_t autoPlay = g.AutoPlayOn;
    const std::int32_t outer = s.AutoPlayAside;
    g.AutoPlayOn = 0;
    s.AutoPlayAside = autoPlay;
    AfterMove();
    g.AutoPlayOn = autoPlay;
    s.AutoPlayAside = outer;
}

// A win seen by the loop; it is taken off so that the next one shows again.
bool takeWonSignal() {
    engine::GameState& g = engine::gameState();
    const bool won = g.WonSignal;
    g.WonSignal = false;
    return won;
}

// Autoplay glides at the player's AutoPlay speed; everything else at the general one.
class AutoPlaySpeed {
public:
    AutoPlaySpeed() { persist::ApplyAnimationSpeed(kAutoPlaySpeed); }
    ~AutoPlaySpeed() { persist::ApplyAnimationSpeed(kGeneralSpeed); }
    AutoPlaySpeed(const AutoPlaySpeed&) = delete;
    AutoPlaySpeed& operator=(const AutoPlaySpeed&) = delete;
};

void offerAutoMove(bool offered) {
    ports::GameWindow& window = ports::gameWindow();
    for (const char* control : {"mnuMove", "cmdMove"}) {
        window.setControlVisible(control, offered);
        window.setControlEnabled(control, offered);
    }
}

}  // namespace

void AfterMove() {
    const engine::TableState& t = table();
    if (const AfterMoveSteps* steps = stepsOfGame()) {
        if (steps->fill) fillEmptyColumns();
        if (steps->turnUp) engine::TurnUpTops(t.FirstTableau, t.LastTableau);
        if (steps->autoPlay && engine::gameState().AutoPlayOn != 0) RunAutoPlay();
    }
    ShowStatus();
    CheckForWin();
}

void RunAutoPlay() {
    const AutoPlaySpeed speed;
    for (bool played = true; played;) {
        played = false;
        for (int p = 1; p <= table().PileCount; ++p) {
            if (!takesPart(p) || !AutoPlayTop(p)) continue;
            played = true;
            do {
                ports::sound().play(ports::SoundKind::AutoMove);
                afterAutoPlayedCard();
                // After a win the loop goes on only for a player who wants autoplay in a new deal.
                if (takeWonSignal() && !persist::CurrentPlayer().AutoPlayStart) return;
            } while (AutoPlayTop(p));
        }
    }
}

bool AutoPlayTop(int p) {
    const engine::TableState& t = table();
    const int card = engine::TopCard(p);
    if (card == 0 || cardlib::IsCardDisabled(card) != 0 || cardlib::GetCardStatus(card) == 0) return false;
    for (int f = t.FirstFoundation; f != 0 && f <= t.LastFoundation && engine::IsPile(f); ++f) {
        if (goesHome(card, f)) {
            GlideCard(card, f);
            return true;
        }
    }
    return false;
}

bool HoldBack(int card) {
    const engine::TableState& t = table();
    const int value = cardlib::GetCardValue(card);
    const int colour = cardlib::GetCardColor(card);
    for (int f = t.FirstFoundation; f != 0 && f <= t.LastFoundation && engine::IsPile(f); ++f) {
        const int top = engine::TopCard(f);
        if (top == 0 ? value > 2 : cardlib::GetCardColor(top) != colour && cardlib::GetCardValue(top) + 2 < value)
            return true;
    }
    return false;
}

void AutoPlayCommand() {
    engine::GameState& g = engine::gameState();
    if (g.Busy) return;
    const bool on = g.AutoPlayOn == 0;
    g.AutoPlayOn = on ? -1 : 0;
    ports::gameWindow().setControlChecked("mnuAuto", on);
    offerAutoMove(!on);
    if (on) RunAutoPlay();
}

void AutoMove() {
    engine::GameState& g = engine::gameState();
    if (g.Busy) return;
    const std::int32_t safe = g.SafeAutoPlay;
    g.SafeAutoPlay = 0;
    RunAutoPlay();
    g.SafeAutoPlay = safe;
    g.AutoPlayOn = 0;
}

}  // namespace play

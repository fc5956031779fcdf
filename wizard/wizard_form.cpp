/*
 * Keeps the wizard's WizardView in step with the shared wizard rules. The option rows come from a
 * static table that is built once. Choosing an option writes First plus the option's index into
 * its field and pulls dependent fields down to their new limits. SetFormProperties then works out
 * which option each row shows as chosen, and EnabDisabControls works out which options can be
 * used. Limits come either from the screen width (piles and cells) or from other rules (cards per
 * pile, face-down cards, dealt bases). Finish becomes enabled once step 3 has been shown and then
 * stays enabled.
 */
#include "wizard/wizard_form.h"

#include <algorithm>
#include <limits>

#include "engine/catalogue.h"
#include "engine/game_state.h"
#include "engine/messages.h"
#include "engine/ports/help_file.h"
#include "engine/ports/message_box.h"
#include "engine/ports/screen.h"
#include "persist/text.h"
#include "wizard/wizard_store.h"

namespace wizard {
namespace {

constexpr const char* kUnnamedGame = "Solitaire";
// With five steps the last is step 4.
constexpr int kLastStep = kWizardSteps - 1;
constexpr int kFinishStep = 3;  // showing it lets the player finish
// Screens narrower than these hold fewer piles and cells.
constexpr int kSmallScreen = 800;
constexpr int kMediumScreen = 1024;

// Captions for each number from first to last inclusive; numbers(4, 13) gives ten captions "4" to
// "13", matching that row's First of 4.
std::vector<std::string> numbers(int first, int last) {
    std::vector<std::string> captions;
    for (int n = first; n <= last; ++n) captions.push_back(std::to_string(n));
    return captions;
}

// For example, a width of 900 allows 10 piles, and 1024 or more allows 13; cells are limited to 8
// below 800, else 10.
int pileLimit(int screenWidth) { return screenWidth < kSmallScreen ? 8 : screenWidth < kMediumScreen ? 10 : 13; }
int cellLimit(int screenWidth) { return screenWidth < kSmallScreen ? 8 : 10; }

// No pile is given more cards than the decks share out, rounded up.
int cardsPerPileLimit(const WizardRules& r) {
    // max keeps a zero pile count from dividing by zero; a deck size of 52 spread over 7 piles
    // gives (52 + 6) / 7 = 8.
    const int piles = std::max(r.NumTableaus, 1);
    return (DeckSize(r) + piles - 1) / piles;
}
// At least one card of each pile lies face up: 5 cards per pile allow 0 to 4 face down.
int faceDownLimit(const WizardRules& r) { return r.NumCardsTab - 1; }
// Only Aces can lie on the foundations before the deal.
int baseDealtLimit(const WizardRules& r) { return r.FoundBase == 0 ? 1 : 0; }

// A stock exists only when the tableau deal leaves cards of the decks over.
bool hasStock(const WizardRules& r) { return r.NumTableaus * r.NumCardsTab < DeckSize(r); }
bool dealsToWaste(const WizardRules& r) { return hasStock(r) && r.DealMethod != 2; }

// Values that other choices can leave out of reach, in the order they depend on each other: such
// a value comes down to the highest one still allowed.
struct Dependent {
    std::int32_t WizardRules::*Field;
    int (*Highest)(const WizardRules&);
};
// Order matters: NumCardsTab is clamped first because faceDownLimit reads the already clamped
// value.
constexpr Dependent kDependents[] = {
    {&WizardRules::NumCardsTab, cardsPerPileLimit},
    {&WizardRules::FaceDown, faceDownLimit},
    {&WizardRules::FoundBaseDealt, baseDealtLimit},
};

std::vector<OptionList> makeOptionLists() {
    using R = WizardRules;
    return {
        {.Name = "optDecks", .Frame = "", .Step = 0, .Captions = {"1 Deck", "2 Decks"}, .Field = &R::Decks, .First = 1},
        {.Name = "optNumTableaus",
         .Frame = "number of tableau piles",
         .Step = 1,
         .Captions = numbers(4, 13),
         .Field = &R::NumTableaus,
         .First = 4,
         .ScreenLimit = pileLimit},
        {.Name = "optNumCardsTab",
         .Frame = "# of cards in each tableau pile",
         .Step = 1,
         .Captions = numbers(1, 13),
         .Field = &R::NumCardsTab,
         .First = 1,
         .RulesLimit = cardsPerPileLimit},
        {.Name = "optFaceUp",
         .Frame = "# of face down cards",
         .Step = 1,
         .Captions = numbers(0, 12),
         .Field = &R::FaceDown,
         .First = 0,
         .RulesLimit = faceDownLimit},
        {.Name = "optTabMethods",
         .Frame = "Method of tableau building",
         .Step = 2,
         .Captions = {"Build down in same suit", "Build down in alternate colors", "Build down in same color",
                      "Build down in any suit but the same", "Build down in regardless of suit"},
         .Field = &R::TableauMethod,
         .First = 0},
        {.Name = "optEmpty",
         .Frame = "Empty tableau filled by",
         .Step = 2,
         .Captions = {"Any card or legal sequence", "King (or 1 rank below base)", "Card from stock or waste only",
                      "Cannot be filled"},
         .Field = &R::TableauEmpty,
         .First = 0},
        {.Name = "optFreeCells",
         .Frame = "number of free cells",
         .Step = 2,
         .Captions = numbers(0, 10),
         .Field = &R::FreeCells,
         .First = 0,
         .ScreenLimit = cellLimit},
        {.Name = "optGroups",
         .Frame = "Groups of cards moved as a unit",
         .Step = 3,
         .Captions = {"No", "Yes, if in sequence", "Yes"},
         .Field = &R::TableauGroups,
         .First = 0},
        {.Name = "optFoundMethods",
         .Frame = "Method of foundation building",
         .Step = 3,
         .Captions = {"Build up in same suit", "Build up in alternate colors", "Build up in same color",
                      "Build up regardless of suit"},
         .Field = &R::FoundMethod,
         .First = 0},
        {.Name = "optBase",
         .Frame = "Foundation base card",
         .Step = 3,
         .Captions = {"Ace", "Dealt at random"},
         .Field = &R::FoundBase,
         .First = 0},
        {.Name = "optDealNum",
         .Frame = "# of cards dealt from the stock",
         .Step = 4,
         .Captions = {"1 to waste pile", "3 to waste pile", "1 card to each tableau pile (no waste pile)"},
         .Field = &R::DealMethod,
         .First = 0,
         .Usable = hasStock},
        {.Name = "optReDeals",
         .Frame = "# of redeals allowed",
         .Step = 4,
         .Captions = {"None", "1", "2", "3", "Unlimited"},
         .Field = &R::DealNum,
         .First = 0,
         .Usable = dealsToWaste},
    };
}

int highestAllowed(const OptionList& list, const WizardRules& rules) {
    // The screen limit is checked first; with no limit at all the maximum int keeps every option
    // within reach.
    if (list.ScreenLimit) return list.ScreenLimit(ports::screen().width());
    if (list.RulesLimit) return list.RulesLimit(rules);
    return std::numeric_limits<int>::max();
}

}  // namespace

const std::vector<OptionList>& OptionLists() {
    // Built on the first call and shared, so every view's Options is indexed in the same order as
    // this list.
    static const std::vector<OptionList> lists = makeOptionLists();
    return lists;
}

std::size_t OptionListOf(std::int32_t WizardRules::*field) {
    const auto& lists = OptionLists();
    const auto found = std::find_if(lists.begin(), lists.end(), [field](const OptionList& l) { return l.Field == field; });
    // A field that no row sets gives lists.size().
    return static_cast<std::size_t>(found - lists.begin());
}

WizardForm::WizardForm() {
    // Options must be sized before newGame, whose SetFormProperties writes into each row's view.
    view_.Options.resize(OptionLists().size());
    newGame();
    showStep(0);
}

// A new game: the designed games to choose from, no name, and the rules a new game starts with.
void WizardForm::newGame() {
    view_.Names = WizardGameNames();
    view_.NameText.clear();
    view_.DeleteEnabled = false;
    chosenName_ = -1;
    // Resets the shared rules to their defaults; SetFormProperties then sets the tableau type.
    wizardRules() = {};
    SetFormProperties();
}

void WizardForm::SetFormProperties() {
    WizardRules& rules = wizardRules();
    // The rules shown always carry TableauType 1, whether they were read from a game or reset.
    rules.TableauType = 1;
    const auto& lists = OptionLists();
    for (std::size_t list = 0; list < lists.size(); ++list) {
        // The option's offset from First; NumTableaus 7 with First 4 is option 3. A value outside
        // the captions leaves no option chosen.
        const int chosen = rules.*lists[list].Field - lists[list].First;
        const bool shown = chosen >= 0 && chosen < static_cast<int>(lists[list].Captions.size());
        view_.Options[list].Chosen = shown ? chosen : -1;
    }
    EnabDisabControls();
}

void WizardForm::EnabDisabControls() {
    // Screen-limited rows, then rules-limited rows, then the rest. No row in the table has both
    // limits, so each row is enabled once per call.
    SetNumTableaus();
    SetNumCardsTab();
    const auto& lists = OptionLists();
    for (std::size_t list = 0; list < lists.size(); ++list)
        if (!lists[list].ScreenLimit && !lists[list].RulesLimit) enableOptions(list);

    const WizardRules& rules = wizardRules();
    view_.GroupSequenceEnabled = rules.TableauGroups == 1;
    // -1 clears the selection while the sequence does not apply, but the stored sequence is kept
    // for later.
    view_.GroupSequence = view_.GroupSequenceEnabled ? rules.TableauGroupSequence : -1;
    view_.BaseDealtEnabled = rules.FoundBase == 0;
    // A random base shows the box unchecked; ChooseOption has already clamped FoundBaseDealt to 0
    // through baseDealtLimit.
    view_.BaseDealtChecked = view_.BaseDealtEnabled && rules.FoundBaseDealt != 0;
}

// The pile and cell limits of the screen's width.
void WizardForm::SetNumTableaus() {
    const auto& lists = OptionLists();
    for (std::size_t list = 0; list < lists.size(); ++list)
        if (lists[list].ScreenLimit) enableOptions(list);
}

// The cards-per-pile limits: of the decks shared out, and of the face-down cards among them.
void WizardForm::SetNumCardsTab() {
    const auto& lists = OptionLists();
    for (std::size_t list = 0; list < lists.size(); ++list)
        if (lists[list].RulesLimit) enableOptions(list);
}

void WizardForm::enableOptions(std::size_t list) {
    const OptionList& options = OptionLists()[list];
    const WizardRules& rules = wizardRules();
    OptionListView& shown = view_.Options[list];
    // A row that cannot be used as a whole disables all its options, whatever its limit.
    shown.Enabled = !options.Usable || options.Usable(rules);
    const int highest = highestAllowed(options, rules);
    shown.Usable.resize(options.Captions.size());
    for (std::size_t i = 0; i < options.Captions.size(); ++i)
        shown.Usable[i] = shown.Enabled && options.First + static_cast<int>(i) <= highest;
}

void WizardForm::ChooseOption(std::size_t list, int option) {
    if (list >= OptionLists().size()) return;
    const OptionListView& shown = view_.Options[list];
    // Clicks on rows or options out of range, or on disabled options, are ignored, so a field
    // never takes a value its row disallows.
    if (option < 0 || option >= static_cast<int>(shown.Usable.size()) || !shown.Usable[static_cast<std::size_t>(option)])
        return;
    WizardRules& rules = wizardRules();
    rules.*OptionLists()[list].Field = OptionLists()[list].First + option;
    // For example, choosing 3 cards per pile while FaceDown is 5 brings FaceDown down to
    // faceDownLimit, which is 2.
    for (const Dependent& d : kDependents) rules.*d.Field = std::min(rules.*d.Field, d.Highest(rules));
    // SetFormProperties rather than EnabDisabControls, because the clamps may have changed the
    // chosen option of other rows.
    SetFormProperties();
}

void WizardForm::ChooseGroupSequence(int position) {
    // Positions are checked against the five kGroupSequences entries, and nothing changes while
    // the combo is disabled.
    if (!view_.GroupSequenceEnabled || position < 0 || position >= static_cast<int>(kGroupSequences.size())) return;
    wizardRules().TableauGroupSequence = position;
    // No option row changed, so only the enables need updating.
    EnabDisabControls();
}

void WizardForm::SetBaseDealt(bool dealt) {
    if (!view_.BaseDealtEnabled) return;
    wizardRules().FoundBaseDealt = dealt ? 1 : 0;
    EnabDisabControls();
}

void WizardForm::ChooseName(int position, std::string_view text) {
    if (position < 0 || position >= static_cast<int>(view_.Names.size())) return;
    chosenName_ = position;
    // Designed games are numbered after the built-in ones, so entry 0 becomes game
    // BuiltInGameCount + 1.
    engine::gameState().GameIndex = engine::BuiltInGameCount + position + 1;
    const std::string& name = view_.Names[static_cast<std::size_t>(position)];
    view_.NameText = text;
    // Trailing spaces are ignored when comparing. Only an exact match loads that game's rules and
    // allows deletion; otherwise the rules on screen stay as they are.
    view_.DeleteEnabled = persist::TrimRight(text, " ") == name;
    if (!view_.DeleteEnabled) return;
    ReadWizardRules(name);
    SetFormProperties();
}

void WizardForm::EditName(std::string_view text) {
    view_.NameText = text;
    view_.DeleteEnabled =
        chosenName_ >= 0 && persist::TrimRight(text, " ") == view_.Names[static_cast<std::size_t>(chosenName_)];
}

void WizardForm::DeleteGame() {
    if (!view_.DeleteEnabled) return;
    const std::string name = view_.Names[static_cast<std::size_t>(chosenName_)];
    const auto answer = ports::messageBox().show("Are you sure you want to delete the game " + name + "?",
                                                 kDeleteCaption, ports::Buttons::YesNo, ports::Icon::Question);
    if (answer == ports::Answer::Yes) DeleteWizardGame(name);
    // Runs on No as well, dropping the chosen entry and the rules shown.
    newGame();
}

// Steps are clamped to 0 through kLastStep, so Back on step 0 and Next on the last step only
// redraw the buttons.
void WizardForm::Back() { showStep(std::max(view_.Step - 1, 0)); }
void WizardForm::Next() { showStep(std::min(view_.Step + 1, kLastStep)); }
void WizardForm::Help() const { ports::helpFile().showTopic(help_topics::DesignedGameRules(view_.Step)); }

void WizardForm::showStep(int step) {
    view_.Step = step;
    // finishEnabled_ is set only here and is never cleared, so Finish stays enabled after Back.
    if (step >= kFinishStep) finishEnabled_ = true;
    auto enable = [this](NavButton button, bool enabled) { view_.NavEnabled[static_cast<std::size_t>(button)] = enabled; };
    enable(NavButton::Help, true);
    enable(NavButton::Cancel, true);
    enable(NavButton::Back, step > 0);
    enable(NavButton::Next, step < kLastStep);
    enable(NavButton::Finish, finishEnabled_);
}

bool WizardForm::Finish() {
    // Ignores calls made before the Finish button has been enabled.
    if (!view_.navEnabled(NavButton::Finish)) return false;
    // Blanks are trimmed from both ends, and an empty name falls back to kUnnamedGame.
    std::string name(persist::TrimBlanks(view_.NameText));
    if (name.empty()) name = kUnnamedGame;
    // A non-empty refusal means the name is rejected: it is shown to the player, nothing is saved,
    // and false keeps the window open.
    if (const auto refusal = CheckWizardGameName(name); !refusal.empty()) {
        ports::messageBox().show(std::string(refusal), messages::kProgramTitle, ports::Buttons::Ok, ports::Icon::None);
        return false;
    }
    SaveWizardGame(name);
    return true;
}

}  // namespace wizard

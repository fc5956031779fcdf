#pragma once
// What the wizard window decides. It has five steps: the game's name and decks; its tableau;
// building, empty piles and free cells; group moves and the foundations; the stock. Every option
// writes its field of the current rules as soon as it is chosen. The window shows a WizardView
// and hands the player's clicks to a WizardForm.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "wizard/wizard_rules.h"

namespace wizard {

inline constexpr int kWizardSteps = 5;

// A row of option buttons that sets one field: option i gives it First + i.
struct OptionList {
    const char* Name;   // of the buttons: "optDecks" gives optDecks0, optDecks1
    const char* Frame;  // the frame's caption; empty for an untitled frame
    int Step;
    std::vector<std::string> Captions;
    std::int32_t WizardRules::*Field;
    std::int32_t First;
    // Options above the highest value allowed are disabled: by the screen's width, or by the
    // other rules.
    int (*ScreenLimit)(int screenWidth) = nullptr;
    int (*RulesLimit)(const WizardRules&) = nullptr;
    // Whether the row may be used at all; unset, always.
    bool (*Usable)(const WizardRules&) = nullptr;
};

// Every row of options, step by step.
const std::vector<OptionList>& OptionLists();
// The place of the row that sets `field` in OptionLists().
std::size_t OptionListOf(std::int32_t WizardRules::*field);

// Texts of the steps and of the controls that are not option rows. Step 0 shows the introduction
// in place of a title.
inline constexpr const char* kIntroText =
    "Create your own freecell games with the Pellmara.  Choose a name for your game, then choose the rules.";
inline constexpr std::array<const char*, kWizardSteps> kStepTitles{"", "Step 1", "Step 2", "Step 3", "Step 4"};
inline constexpr const char* kNameLabel = "Game Name:";
inline constexpr const char* kDeleteCaption = "Delete Game";
inline constexpr std::array<const char*, 5> kGroupSequences{"down by suit", "down by alternate color",
                                                            "down by same color", "down by any suit but same",
                                                            "down regardless of suit"};
inline constexpr const char* kBaseDealtCaption = "Base cards dealt at start of game";
// The buttons below the steps, cmdNav(0) to cmdNav(4).
enum class NavButton { Help, Cancel, Back, Next, Finish };
inline constexpr std::array<const char*, 5> kNavCaptions{"Help", "Cancel", "< &Back", "&Next >", "&Finish"};

struct OptionListView {
    bool Enabled = true;       // the frame; none of its options is usable without it
    std::vector<bool> Usable;  // each option
    int Chosen = -1;           // the option of the field's value; -1 for none
};

// What every control shows.
struct WizardView {
    int Step = 0;
    std::vector<std::string> Names;  // cboNames's list: the designed games
    std::string NameText;            // cboNames's text
    bool DeleteEnabled = false;
    std::vector<OptionListView> Options;  // as OptionLists()
    bool GroupSequenceEnabled = false;
    int GroupSequence = -1;  // comGroups's selection; -1 for none
    bool BaseDealtEnabled = true;
    bool BaseDealtChecked = false;
    std::array<bool, 5> NavEnabled{};  // by NavButton

    const OptionListView& options(std::int32_t WizardRules::*field) const { return Options[OptionListOf(field)]; }
    bool navEnabled(NavButton button) const { return NavEnabled[static_cast<std::size_t>(button)]; }
};

class WizardForm {
public:
    // Opens on step 0 with the rules of a new game; Finish is disabled until step 3 is shown.
    WizardForm();

    const WizardView& view() const { return view_; }

    // Shows the current rules in the controls.
    void SetFormProperties();
    // Enables the controls the current rules and the screen's width allow.
    void EnabDisabControls();

    // Option `option` of row `list` of OptionLists().
    void ChooseOption(std::size_t list, int option);
    void ChooseGroupSequence(int position);
    void SetBaseDealt(bool dealt);
    // Entry `position` of cboNames chosen, the box then showing `text`: that game is current, and
    // when the text names it, its rules are shown and may be deleted.
    void ChooseName(int position, std::string_view text);
    // A name typed: the rules on screen stay, to be saved under it.
    void EditName(std::string_view text);
    // Asks whether to delete the chosen game and does so on Yes; either way the window shows a
    // new game again.
    void DeleteGame();
    void Back();
    void Next();
    // Opens the help file at the designed games' rules of the step shown.
    void Help() const;
    // Saves the rules under the typed name ("Solitaire" for none), which becomes the current game.
    // False, telling the player why, for a name that cannot name a game: the window stays open.
    bool Finish();

private:
    void newGame();
    void SetNumTableaus();
    void SetNumCardsTab();
    void enableOptions(std::size_t list);
    void showStep(int step);

    WizardView view_;
    bool finishEnabled_ = false;
    int chosenName_ = -1;  // the entry of cboNames chosen
};

}  // namespace wizard

#pragma once
// The rules of a game the player designed: fifteen numbers, in the order of their keys in
// "Wizard.ini". One record is current at a time: the rules of the designed game last loaded or
// edited, which game control lays out and deals.

#include <array>
#include <cstdint>

namespace wizard {

struct WizardRules {
    std::int32_t Decks = 1;                 // 1 or 2
    std::int32_t NumTableaus = 8;           // tableau piles
    std::int32_t NumCardsTab = 7;           // cards dealt to each
    std::int32_t FaceDown = 0;              // of those, face down at the bottom
    std::int32_t TableauType = 1;           // every designed game has 1
    std::int32_t TableauMethod = 1;         // down by: 0 suit, 1 alternate colours, 2 colour, 3 other suit, 4 any
    std::int32_t TableauEmpty = 0;          // filled by: 0 anything, 1 a King, 2 stock or waste only, 3 nothing
    std::int32_t TableauGroups = 0;         // 0 no, 1 in sequence, 2 any
    std::int32_t TableauGroupSequence = 0;  // with groups in sequence: as TableauMethod
    std::int32_t FreeCells = 4;
    std::int32_t FoundBase = 0;             // 0 Ace, 1 dealt at random
    std::int32_t FoundBaseDealt = 0;        // 1: the Aces lie on the foundations before the deal
    std::int32_t FoundMethod = 0;           // up by: 0 suit, 1 alternate colours, 2 colour, 3 any
    std::int32_t DealMethod = 0;            // a stock click: 0 one to the waste, 1 three, 2 one to each pile
    std::int32_t DealNum = 0;               // redeals: 0 to 3, 4 unlimited
    bool operator==(const WizardRules&) const = default;
};

// A field's key and the values the wizard can give it.
struct RuleField {
    const char* Key;
    std::int32_t WizardRules::*Field;
    std::int32_t Lowest;
    std::int32_t Highest;
};

inline constexpr std::array<RuleField, 15> kRuleFields{{
    {"Decks", &WizardRules::Decks, 1, 2},
    {"NumTableaus", &WizardRules::NumTableaus, 4, 13},
    {"NumCardsTab", &WizardRules::NumCardsTab, 1, 13},
    {"FaceDown", &WizardRules::FaceDown, 0, 12},
    {"TableauType", &WizardRules::TableauType, 1, 1},
    {"TableauMethod", &WizardRules::TableauMethod, 0, 4},
    {"TableauEmpty", &WizardRules::TableauEmpty, 0, 3},
    {"TableauGroups", &WizardRules::TableauGroups, 0, 2},
    {"TableauGroupSequence", &WizardRules::TableauGroupSequence, 0, 4},
    {"FreeCells", &WizardRules::FreeCells, 0, 10},
    {"FoundBase", &WizardRules::FoundBase, 0, 1},
    {"FoundBaseDealt", &WizardRules::FoundBaseDealt, 0, 1},
    {"FoundMethod", &WizardRules::FoundMethod, 0, 3},
    {"DealMethod", &WizardRules::DealMethod, 0, 2},
    {"DealNum", &WizardRules::DealNum, 0, 4},
}};

// The current rules.
WizardRules& wizardRules();

// Every field brought into its range: a hand-edited file may hold anything.
WizardRules Clamped(WizardRules rules);

// Cards of one deal: 52 per deck.
inline int DeckSize(const WizardRules& rules) { return 52 * rules.Decks; }

}  // namespace wizard

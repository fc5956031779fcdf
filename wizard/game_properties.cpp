/*
 * Builds the rules window's rows by walking a fixed table of properties in order. Each entry
 * reaches its WizardRules field through a member pointer, lists the texts its values stand for,
 * and may carry a test that hides the row for the given rules. A value with no matching text is
 * shown as its number, and a random foundation base has the drawn rank's name appended to its
 * text.
 */
#include "wizard/game_properties.h"

#include <cstddef>
#include <vector>

namespace wizard {
namespace {

// Only TableauGroups 1, "Yes, if in sequence", gives the group sequence any meaning.
bool groupsInSequence(const WizardRules& r) { return r.TableauGroups == 1; }
// DealMethod 0 and 1 turn cards onto a waste pile; 2 deals one card to each tableau pile, which
// leaves nothing to redeal.
bool dealsToWaste(const WizardRules& r) { return r.DealMethod == 0 || r.DealMethod == 1; }

// One row: the field's value as a number, or as the text of that index.
struct Property {
    const char* Name;
    std::int32_t WizardRules::*Field;
    std::vector<const char*> Values;  // none: the number itself
    // Null shows the row for all rules; otherwise the row appears only when this returns true.
    bool (*Shown)(const WizardRules&) = nullptr;
};

const Property kProperties[] = {
    {"Number of Decks", &WizardRules::Decks, {}},
    {"Tableau Type",
     &WizardRules::TableauType,
     {"Klondike Type", "Forty Thieves Type", "Spider Type", "Fan Type"}},
    {"Number of Tableau Piles", &WizardRules::NumTableaus, {}},
    {"Number of Cards per pile", &WizardRules::NumCardsTab, {}},
    {"Face Down Cards", &WizardRules::FaceDown, {}},
    {"Number of Free Cells", &WizardRules::FreeCells, {}},
    {"Tableau Building Method",
     &WizardRules::TableauMethod,
     {" Build down by suit", " Build down by alternate color", " Build down by same color",
      " Build down in any suit but the same", " Build down regardless of suit"}},
    {"Empty Tableau Pile Filled By",
     &WizardRules::TableauEmpty,
     {"  Any card", "  King (or one rank below foundation base)", "  From stock or waste only", "  No card"}},
    {"Move Groups of Cards as a Unit", &WizardRules::TableauGroups, {"  No", "  Yes, if in sequence", "  Yes, regardless"}},
    {"Group Sequence",
     &WizardRules::TableauGroupSequence,
     {"  down by suit", "  down by alternate color", "  down by same color", "  down in any suit but the same",
      "  down regardless of suit"},
     groupsInSequence},
    {"Foundation Base", &WizardRules::FoundBase, {"  Ace", "  Dealt at random: "}},
    {"Foundation Base Dealt at Start", &WizardRules::FoundBaseDealt, {"  No", "  Yes"}},
    {"Foundation Building Method",
     &WizardRules::FoundMethod,
     {"  up by suit", "  up by alternate color", "  up by same color", "  up regardless of suit"}},
    {"Dealing Method",
     &WizardRules::DealMethod,
     {"  1 card at a time", "  3 cards at a time", "  1 card to each tableau pile"}},
    {"Number of ReDeals", &WizardRules::DealNum, {"  None", "  1", "  2", "  3", "  Unlimited"}, dealsToWaste},
};

std::string valueText(const Property& p, std::int32_t value) {
    // Rows without texts, and values outside their text list, fall back to the number: Number of
    // Decks 2 gives "2", and TableauMethod 7 would give "7".
    if (value < 0 || static_cast<std::size_t>(value) >= p.Values.size()) return std::to_string(value);
    return p.Values[static_cast<std::size_t>(value)];
}

}  // namespace

GamePropertiesContent GamePropertiesOf(std::string_view name, const WizardRules& rules, std::string_view baseRank) {
    GamePropertiesContent content{std::string(name) + " Properties", {}};
    for (const Property& p : kProperties) {
        if (p.Shown && !p.Shown(rules)) continue;
        std::string value = valueText(p, rules.*p.Field);
        // Only FoundBase 1 gets the rank, after "  Dealt at random: "; a baseRank of "Seven" makes
        // the value "  Dealt at random: Seven".
        if (p.Field == &WizardRules::FoundBase && rules.FoundBase == 1) value += baseRank;
        content.Rows.push_back({p.Name, value});
    }
    return content;
}

}  // namespace wizard

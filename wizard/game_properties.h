#pragma once
// What the rules window of a designed game shows: its caption and one row per rule, a property
// and its value, in a fixed order. The group sequence shows only for groups moved in sequence,
// the redeals only for a stock that deals to a waste.

#include <string>
#include <string_view>
#include <vector>

#include "wizard/wizard_rules.h"

namespace wizard {

struct PropertyRow {
    std::string Property;
    std::string Value;
    bool operator==(const PropertyRow&) const = default;
};

struct GamePropertiesContent {
    std::string Caption;
    std::vector<PropertyRow> Rows;
};

// The rules of the game named `name`; `baseRank` names the rank its random base was drawn as.
GamePropertiesContent GamePropertiesOf(std::string_view name, const WizardRules& rules, std::string_view baseRank);

}  // namespace wizard

/*
 * Keeps the single current rules record and brings a copy's fields into the ranges of kRuleFields.
 */
#include "wizard/wizard_rules.h"

#include <algorithm>

namespace wizard {

WizardRules& wizardRules() {
    static WizardRules rules;
    return rules;
}

WizardRules Clamped(WizardRules rules) {
    for (const RuleField& f : kRuleFields) rules.*f.Field = std::clamp(rules.*f.Field, f.Lowest, f.Highest);
    return rules;
}

}  // namespace wizard

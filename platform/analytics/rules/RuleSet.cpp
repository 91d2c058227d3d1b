/*
 * Looks up and fills the rule lists by adapter Id.
 */
#include "platform/analytics/rules/RuleSet.h"

#include "platform_if/runtime/Exceptions.h"

#include <utility>

namespace Norvale::Analytics {

std::shared_ptr<TagRules> DefaultRuleSet::RulesFor(const ITagEvent& tagger) const {
    const auto found = rules_.find(tagger.Id());
    // The fresh list is not stored, so a rule added to it governs nothing.
    return found != rules_.end() ? found->second : TagRules::None();
}

void DefaultRuleSet::AddRule(std::shared_ptr<ITagRule> rule, const ITagEvent& tagger) {
    if (!rule) throw System::ArgumentNullException("rule");
    // The null check comes first, so a refused rule leaves no entry behind.
    auto& rules = rules_[tagger.Id()];
    if (!rules) rules = TagRules::None();
    rules->Add(std::move(rule));
}

}  // namespace Norvale::Analytics

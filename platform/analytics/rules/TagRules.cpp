/*
 * Keeps an adapter's rules free of nulls, so that ShouldTag can call each one unchecked.
 */
#include "platform/analytics/rules/TagRules.h"

#include "platform_if/runtime/Exceptions.h"

#include <algorithm>
#include <utility>

namespace Norvale::Analytics {

TagRules::TagRules(std::vector<std::shared_ptr<ITagRule>> rules) : rules_(std::move(rules)) {
    if (std::ranges::find(rules_, nullptr) != rules_.end()) {
        throw System::ArgumentNullException("rules");
    }
}

void TagRules::Add(std::shared_ptr<ITagRule> rule) {
    if (!rule) throw System::ArgumentNullException("rule");
    // Handles compare by address, so two separately made rules with equal lists both stay. The
    // constructor does not drop duplicates as this does.
    if (std::ranges::find(rules_, rule) == rules_.end()) rules_.push_back(std::move(rule));
}

bool TagRules::ShouldTag(std::string_view eventKey) const {
    return std::ranges::all_of(rules_,
                               [eventKey](const auto& rule) { return rule->ShouldTag(eventKey); });
}

}  // namespace Norvale::Analytics

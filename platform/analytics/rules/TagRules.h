#pragma once
// The rules of one adapter: a key passes when every rule passes it (asked in order, stopping at
// the first that refuses); an empty list passes every key.
//
//   auto rules = TagRules::None();
//   rules->Add(acceptOnly);
//   rules->ShouldTag("gpy_click_play");

#include "platform/analytics/rules/TagRule.h"

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace Norvale::Analytics {

class TagRules {
  public:
    TagRules() = default;
    // Null rules throw System::ArgumentNullException.
    explicit TagRules(std::vector<std::shared_ptr<ITagRule>> rules);

    static std::shared_ptr<TagRules> With(std::vector<std::shared_ptr<ITagRule>> rules) {
        return std::make_shared<TagRules>(std::move(rules));
    }
    static std::shared_ptr<TagRules> None() { return std::make_shared<TagRules>(); }

    // Appends the rule unless that very object is already in the list.
    void Add(std::shared_ptr<ITagRule> rule);

    bool ShouldTag(std::string_view eventKey) const;

    const std::vector<std::shared_ptr<ITagRule>>& Rules() const { return rules_; }
    std::size_t Count() const { return rules_.size(); }

  private:
    std::vector<std::shared_ptr<ITagRule>> rules_;
};

}  // namespace Norvale::Analytics

#pragma once
// Which rules govern which adapter. DefaultRuleSet keeps them by the adapter's Id, so adapters
// that report one Id share one rule list.
//
//   auto rules = std::make_shared<DefaultRuleSet>();
//   rules->AddRule(std::make_shared<AcceptOnly>(keys), *appsFlyer);
//   tagger->SetRules(rules);

#include "platform/analytics/rules/TagRules.h"
#include "platform/analytics/tagger/TaggerInterfaces.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace Norvale::Analytics {

class IRuleSet {
  public:
    virtual ~IRuleSet() = default;
    virtual std::shared_ptr<TagRules> RulesFor(const ITagEvent& tagger) const = 0;
    virtual void AddRule(std::shared_ptr<ITagRule> rule, const ITagEvent& tagger) = 0;
};

class DefaultRuleSet final : public IRuleSet {
  public:
    // The rules stored under the tagger's Id, or a new empty list (passing every key) when none.
    std::shared_ptr<TagRules> RulesFor(const ITagEvent& tagger) const override;
    // Adds the rule to the list under the tagger's Id, made on first use; the same rule object
    // is kept once.
    void AddRule(std::shared_ptr<ITagRule> rule, const ITagEvent& tagger) override;

  private:
    std::unordered_map<std::string, std::shared_ptr<TagRules>> rules_;
};

}  // namespace Norvale::Analytics

#pragma once
// The rules that decide whether an adapter receives an event key. Keys compare exactly
// (case-sensitive); every rule of an adapter must pass a key (TagRules).
//
//   auto rule = std::make_shared<AcceptOnly>(std::vector<std::string>{"mon_buy_booster"});
//   rule->ShouldTag("mon_buy_booster");   // true
//   rule->ShouldTag("MON_BUY_BOOSTER");   // false

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Norvale::Analytics {

// A list of event keys that has identity: a rule built with AcceptRule shares its caller's.
using TagList = std::shared_ptr<std::vector<std::string>>;

class ITagRule {
  public:
    virtual ~ITagRule() = default;
    virtual TagList Tags() const = 0;
    // A null list throws System::ArgumentNullException.
    virtual void SetTags(TagList tags) = 0;
    virtual bool ShouldTag(std::string_view eventKey) const = 0;
};

namespace Detail {

// The keeping of the rule's list, common to every kind.
class TagListRule : public ITagRule {
  public:
    TagList Tags() const override { return tags_; }
    void SetTags(TagList tags) override;

  protected:
    explicit TagListRule(TagList tags);
    bool Lists(std::string_view eventKey) const;

  private:
    TagList tags_;
};

}  // namespace Detail

// Passes only the listed keys; keeps a copy of the list it is given.
class AcceptOnly final : public Detail::TagListRule {
  public:
    explicit AcceptOnly(const std::vector<std::string>& tags);
    bool ShouldTag(std::string_view eventKey) const override { return Lists(eventKey); }
};

// Passes only the listed keys; shares the caller's list, so later changes to it count.
class AcceptRule final : public Detail::TagListRule {
  public:
    explicit AcceptRule(TagList tags);
    bool ShouldTag(std::string_view eventKey) const override { return Lists(eventKey); }
};

// Passes every key but the listed ones; keeps a copy of the list it is given.
class RejectOnly final : public Detail::TagListRule {
  public:
    explicit RejectOnly(const std::vector<std::string>& tags);
    bool ShouldTag(std::string_view eventKey) const override { return !Lists(eventKey); }
};

// Passes the keys a predicate accepts; its Tags start empty and are not consulted.
class CustomRule final : public Detail::TagListRule {
  public:
    using ShouldTagEvent = std::function<bool(std::string_view eventKey)>;

    // A null predicate throws System::ArgumentNullException.
    explicit CustomRule(ShouldTagEvent shouldTagEvent);
    // An error of the predicate reaches the caller.
    bool ShouldTag(std::string_view eventKey) const override { return shouldTagEvent_(eventKey); }

  private:
    ShouldTagEvent shouldTagEvent_;
};

}  // namespace Norvale::Analytics

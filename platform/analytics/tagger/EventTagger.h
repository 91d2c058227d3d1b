#pragma once
// The analytics fan-out: hands each event, revenue event and user change to every adapter that
// takes it, synchronously, before the call returns. Which adapter receives which event key is up
// to its rules (Rules, by the adapter's Id); revenue events reach every revenue adapter.
//
//   auto tagger = EventTagger::With({amplitude, braze, appsFlyer});
//   auto rules = std::make_shared<DefaultRuleSet>();
//   rules->AddRule(std::make_shared<AcceptOnly>(appsFlyerKeys), *appsFlyer);
//   tagger->SetRules(rules);
//   tagger->TagEvent(EventCategories::Gameplay(), "click_play");     // "gpy_click_play"
//
// Errors of rules, adapters and listeners are not caught: they reach the caller, and the
// adapters after the one that failed do not receive that call. Main thread only, except the
// user listeners, which may be added and removed from any thread (UserUpdateListeners).
//
// - The game logs once, on one `Norvale::Analytics::EventTagger` (`tagger/EventTagger.h`), built
//   with its adapters: `EventTagger::With({amplitude, braze, appsFlyer})` (standard
//   `UserPropertyKeys`) or `With(keys, adapters)`. Construction gives each adapter, in order, the
//   keys (`SetUserAnalyticsPropertyKeys`) and the tagger as `IEventProvider` (`AddEventProvider`);
//   the adapter registers itself there: `RegisterRevenueTagger(self)`, `RegisterTagger(self)`,
//   `OnUserInfoUpdate(handler)` (gives a token to remove it). An adapter joining later (Firebase)
//   calls `AddEventProvider(*tagger)` itself and receives only later events.
// - An adapter derives from the interfaces it serves (`tagger/TaggerInterfaces.h`:
//   `IAnalyticsTagger`, `ITagEvent`, `IRevenueEvent`, `IUserUpdateEvent`) and from
//   `std::enable_shared_from_this`, is made with `std::make_shared`, and registers
//   `shared_from_this()`. One `Id()` override serves both `IAnalyticsTagger` and `ITagEvent`;
//   `Taggers::AppsFlyerTagger` is the model.
// - Logging: `TagEvent("day_bonus_show")`, `TagEvent(key, properties)`,
//   `TagEvent(EventCategories::Gameplay(), "click_play"[, properties])` ("gpy_click_play"),
//   `TagRevenueEvent(RevenueProperties::With(id, 1, price, Nothing, Nothing))`, `SetUserId`,
//   `SetUserProperty(key, value)`, `SetUserProperties(properties)`. A caller whose key or
//   properties may be absent passes `Maybe`s (`TagEvent(Maybe<std::string>, Maybe<Properties>)`,
//   `TagRevenueEvent(Maybe<RevenueProperties>)`) and gets the tagger's `System::Exception` ("Event
//   key cannot be null", "Properties cannot be null", "Revenue Properties cannot be null"). Nothing
//   is caught: an adapter's, rule's or listener's error reaches the caller and the ones after it
//   are skipped. Every adapter receives the same `const Properties&` object.
// - Rules: `tagger->Rules()` is a `DefaultRuleSet` (`rules/RuleSet.h`) keyed by adapter `Id`;
//   `AddRule(std::make_shared<AcceptOnly>(keys), *adapter)`; also `RejectOnly`, `AcceptRule`
//   (shares the caller's `TagList`) and `CustomRule(predicate)`. All rules of an adapter must pass
//   a key; keys compare exactly. Revenue events pass no rules. `SetRules(ruleSet)` takes effect
//   next event.
// - Values (`data/`): `Properties` is an insertion-ordered value type (`Properties{{"pack",
//   "gold"}, {"count", 3}}`, `Add`, `Merge` makes a new one, `Data()` copies, `GetLog()`); a
//   `PropertyValue` is a text (a shared `std::shared_ptr<const std::string>`: `Properties::Equals`
//   compares texts by instance, one-sided), `bool`, `int32_t`, `int64_t`, `float`, `double` or a
//   date; `ToString()` is locale-free ("True", "0.99", "2", ISO 8601). Adapters turning values into
//   their SDK's kinds `std::visit` `Value()`.
// - `UserInfo` (`tagger->UserInfo()`) holds `Id()` and `Properties()` (a `shared_ptr<const
//   Properties>` replaced, never changed, by each update); its listeners
//   (`OnUserInfoUpdated().Add/Remove`) may come and go from any thread; listeners get the live
//   `UserInfo&`. Everything else is main-thread data.
// - `LoadAnalyticsConfig().Execute()` gives the text of the resource "Data/analytics-config.yml" (a
//   resource named with its own extension is that file); `AnalyticsConfigNotFoundException` when it
//   is missing. `Norvale::Braze::Serializables::NorvaleBrazeSettings` is a JSON record.

#include "platform/analytics/rules/RuleSet.h"
#include "platform/analytics/tagger/IEventTagger.h"
#include "platform/analytics/tagger/TaggerInterfaces.h"
#include "platform/analytics/tagger/UserInfo.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Norvale::Analytics {

class EventTagger final : public IEventProvider, public IEventTagger {
  public:
    using Adapters = std::vector<std::shared_ptr<IAnalyticsTagger>>;

    // With the standard UserPropertyKeys.
    static std::shared_ptr<EventTagger> With(const Adapters& adapters);
    static std::shared_ptr<EventTagger> With(std::shared_ptr<const IUserPropertyKeys> keys,
                                             const Adapters& adapters);

    // Gives each adapter, in order, the keys and then this tagger to register itself with.
    // Null keys or adapters throw System::ArgumentNullException.
    EventTagger(std::shared_ptr<const IUserPropertyKeys> userPropertyKeys,
                const Adapters& adapters);
    EventTagger(const EventTagger&) = delete;
    EventTagger& operator=(const EventTagger&) = delete;

    // Listeners added through OnUserInfoUpdate stay with the UserInfo current at that moment.
    const std::shared_ptr<Analytics::UserInfo>& UserInfo() const { return userInfo_; }
    void SetUserInfo(std::shared_ptr<Analytics::UserInfo> userInfo);

    // Consulted afresh for every event.
    const std::shared_ptr<IRuleSet>& Rules() const { return rules_; }
    void SetRules(std::shared_ptr<IRuleSet> rules);

    void RegisterRevenueTagger(std::shared_ptr<IRevenueEvent> tagger) override;
    void RegisterTagger(std::shared_ptr<ITagEvent> tagger) override;
    UserUpdateListeners::Token OnUserInfoUpdate(UserUpdateEvent handler) override;

    using IEventTagger::TagEvent;
    using IEventTagger::TagRevenueEvent;

    std::string UserId() const override { return userInfo_->Id(); }
    void SetUserId(std::string userId) override { userInfo_->SetUserId(std::move(userId)); }
    void SetUserProperty(const std::string& key, PropertyValue value) override;
    void SetUserProperties(const Properties& properties) override;
    std::shared_ptr<const IUserPropertyKeys> GetUserPropertyKeys() const override {
        return userPropertyKeys_;
    }
    bool HasRevenueTagger(const std::shared_ptr<IRevenueEvent>& tagger) const override;
    bool HasTagger(const std::shared_ptr<ITagEvent>& tagger) const override;
    void TagEvent(std::string_view eventKey) override;
    void TagEvent(std::string_view eventKey, const Properties& properties) override;
    void TagRevenueEvent(const RevenueProperties& revenueProperties) override;
    void TagEvent(const EventCategories::EventCategory& eventCategory,
                  std::string_view eventName) override;
    void TagEvent(const EventCategories::EventCategory& eventCategory, std::string_view eventName,
                  const Properties& properties) override;

  private:
    std::shared_ptr<Analytics::UserInfo> userInfo_;
    std::shared_ptr<const IUserPropertyKeys> userPropertyKeys_;
    std::vector<std::shared_ptr<ITagEvent>> taggers_;
    std::vector<std::shared_ptr<IRevenueEvent>> revenueTaggers_;
    std::shared_ptr<IRuleSet> rules_;
};

}  // namespace Norvale::Analytics

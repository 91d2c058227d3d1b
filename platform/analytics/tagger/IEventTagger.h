#pragma once
// Where the game logs: every event, revenue event, user id and user property once.
//
//   tagger->TagEvent(EventCategories::Monetization(), "buy_booster", properties);
//   tagger->TagEvent("day_bonus_show");
//   tagger->TagRevenueEvent(RevenueProperties::With("coins_pack_1", 1, 0.99, Nothing, Nothing));
//   tagger->SetUserProperty("ab_test_group", "B");
//
// The forms that take Maybe arguments are for callers whose key or properties may be missing:
// a missing one fails with the tagger's message before any adapter is called.

#include "core/maybe/Maybe.h"
#include "platform/analytics/data/EventCategories.h"
#include "platform/analytics/data/Properties.h"
#include "platform/analytics/data/RevenueProperties.h"
#include "platform/analytics/data/UserPropertyKeys.h"
#include "platform/analytics/tagger/TaggerInterfaces.h"

#include <memory>
#include <string>
#include <string_view>

namespace Norvale::Analytics {

class IEventTagger {
  public:
    virtual ~IEventTagger() = default;

    virtual std::string UserId() const = 0;
    virtual void SetUserId(std::string userId) = 0;
    virtual void SetUserProperty(const std::string& key, PropertyValue value) = 0;
    virtual void SetUserProperties(const Properties& properties) = 0;
    virtual std::shared_ptr<const IUserPropertyKeys> GetUserPropertyKeys() const = 0;
    // Whether that very object is registered.
    virtual bool HasRevenueTagger(const std::shared_ptr<IRevenueEvent>& tagger) const = 0;
    virtual bool HasTagger(const std::shared_ptr<ITagEvent>& tagger) const = 0;
    virtual void TagEvent(std::string_view eventKey) = 0;
    virtual void TagEvent(std::string_view eventKey, const Properties& properties) = 0;
    virtual void TagRevenueEvent(const RevenueProperties& revenueProperties) = 0;
    // The key is the category's prefix, "_" and the name.
    virtual void TagEvent(const EventCategories::EventCategory& eventCategory,
                          std::string_view eventName) = 0;
    virtual void TagEvent(const EventCategories::EventCategory& eventCategory,
                          std::string_view eventName, const Properties& properties) = 0;

    // System::Exception "Event key cannot be null" when the key is missing.
    void TagEvent(const Functional::Maybe::Maybe<std::string>& eventKey);
    // "Event key cannot be null", else "Properties cannot be null" when they are missing.
    void TagEvent(const Functional::Maybe::Maybe<std::string>& eventKey,
                  const Functional::Maybe::Maybe<Properties>& properties);
    // "Properties cannot be null" when they are missing.
    void TagEvent(const EventCategories::EventCategory& eventCategory, std::string_view eventName,
                  const Functional::Maybe::Maybe<Properties>& properties);
    // "Revenue Properties cannot be null" when they are missing.
    void TagRevenueEvent(const Functional::Maybe::Maybe<RevenueProperties>& revenueProperties);
};

}  // namespace Norvale::Analytics

#pragma once
// The customer-engagement adapter: events its rules pass become Braze custom events, revenue
// events purchases in "USD", and the analytics user the Braze user, whose "email" property is set
// as the user's e-mail and every other property as a custom attribute.
//
//   auto braze = std::make_shared<BrazeTagger>();
//   auto tagger = EventTagger::With({amplitude, braze, appsFlyer});
//
// SDK failures reach the caller.

#include "platform/analytics/tagger/TaggerInterfaces.h"
#include "platform_if/analytics/Braze.h"

#include <memory>
#include <string>

namespace Norvale::Analytics::Taggers {

class BrazeTagger final : public IAnalyticsTagger,
                          public ITagEvent,
                          public IRevenueEvent,
                          public IUserUpdateEvent,
                          public std::enable_shared_from_this<BrazeTagger> {
  public:
    // Takes the SDK's instance, configured by its own settings.
    BrazeTagger();

    std::string Id() const override { return "braze"; }
    // Kept: the e-mail property is found by the keys' EMAIL.
    void SetUserAnalyticsPropertyKeys(std::shared_ptr<const IUserPropertyKeys> keys) override;
    // Registers as revenue tagger, event tagger and user-info listener, in that order.
    void AddEventProvider(IEventProvider& provider) override;
    void TagEvent(const std::string& eventKey, const Properties& properties) override;
    void RevenueTagEvent(const RevenueProperties& revenueProperties) override;
    // Switches, texts and numbers become attributes (whole numbers as 32-bit, floating ones as
    // single precision, both narrowed); dates are skipped.
    void UpdateUserInfo(UserInfo& userInfo) override;

    // The price as the exact decimal the purchase reports: the double rounded to 15 significant
    // digits, in plain digits ("0.99", "12", "0.000001"). A price that is not finite throws
    // System::ArgumentOutOfRangeException.
    static std::string DecimalPrice(double price);

  private:
    std::shared_ptr<Engine::IBrazeSdk> braze_;
    std::shared_ptr<const IUserPropertyKeys> keys_;
};

}  // namespace Norvale::Analytics::Taggers

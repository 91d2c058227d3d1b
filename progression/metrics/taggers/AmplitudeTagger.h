#pragma once
// The product-analytics adapter: every event its rules pass, every revenue event and every change
// of the analytics user go to the Amplitude SDK.
//
//   auto amplitude = std::make_shared<AmplitudeTagger>(apiKey);   // sets the SDK up at once
//   auto tagger = EventTagger::With({amplitude, ...});
//
// The API key goes to the SDK and nowhere else. SDK failures reach the caller.

#include "platform/analytics/tagger/TaggerInterfaces.h"
#include "platform_if/analytics/Amplitude.h"

#include <memory>
#include <string>

namespace Norvale::Analytics::Taggers {

class AmplitudeTagger final : public IAnalyticsTagger,
                              public ITagEvent,
                              public IRevenueEvent,
                              public IUserUpdateEvent,
                              public std::enable_shared_from_this<AmplitudeTagger> {
  public:
    // Takes the SDK's instance, turns session events and SDK logging on, then initialises it.
    explicit AmplitudeTagger(const std::string& apiKey);

    std::string Id() const override { return "amplitude"; }
    // The adapter sends the properties it is given and needs none of the keys.
    void SetUserAnalyticsPropertyKeys(std::shared_ptr<const IUserPropertyKeys>) override {}
    // Registers as revenue tagger, event tagger and user-info listener, in that order.
    void AddEventProvider(IEventProvider& provider) override;
    void TagEvent(const std::string& eventKey, const Properties& properties) override;
    // With the receipt and its signature only when both are present.
    void RevenueTagEvent(const RevenueProperties& revenueProperties) override;
    // The user id, then every user property.
    void UpdateUserInfo(UserInfo& userInfo) override;

  private:
    std::shared_ptr<Engine::IAmplitudeSdk> amplitude_;
};

}  // namespace Norvale::Analytics::Taggers

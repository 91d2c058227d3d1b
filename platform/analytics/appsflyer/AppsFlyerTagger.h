#pragma once
// The attribution adapter: starts the AppsFlyer SDK when it is built, logs the events its rules
// let through as rich events with text values, reports every revenue event as "af_purchase" and
// keeps the SDK's customer user id equal to the analytics user id.
//
//   auto appsFlyer = AppsFlyerTagger::ForAllPlatformsWith(devKey, "7390158264", packageName);
//   auto tagger = EventTagger::With({appsFlyer});
//
// The developer key goes to the SDK and nowhere else: the adapter does not keep it.

#include "platform/analytics/tagger/TaggerInterfaces.h"

#include <memory>
#include <string>
#include <string_view>

namespace Norvale::Analytics::Taggers {

class AppsFlyerTagger final : public IAnalyticsTagger,
                              public ITagEvent,
                              public IRevenueEvent,
                              public IUserUpdateEvent,
                              public std::enable_shared_from_this<AppsFlyerTagger> {
    struct ConstructionKey {};

  public:
    // Each starts the SDK; what the SDK raises reaches the caller.
    static std::shared_ptr<AppsFlyerTagger> ForAllPlatformsWith(
        const std::string& appsFlyerDevKey, const std::string& appIdentifier,
        const std::string& androidPackageName);
    static std::shared_ptr<AppsFlyerTagger> ForAndroidWith(const std::string& appsFlyerDevKey,
                                                           const std::string& androidPackageName);
    static std::shared_ptr<AppsFlyerTagger> ForIosWith(const std::string& appsFlyerDevKey,
                                                       const std::string& appIdentifier);

    // The app identifier is the store's; the Android SDK takes the package name as its app id.
    AppsFlyerTagger(ConstructionKey, const std::string& appsFlyerDevKey,
                    const std::string& appIdentifier, const std::string& androidPackageName);

    std::string Id() const override { return "appsflyer"; }
    void SetUserAnalyticsPropertyKeys(std::shared_ptr<const IUserPropertyKeys> keys) override;
    // Registers as revenue tagger, event tagger and user-info listener, in that order.
    void AddEventProvider(IEventProvider& provider) override;
    void TagEvent(const std::string& eventKey, const Properties& properties) override;
    // "af_purchase" with the product id, the price and the quantity as invariant texts; the
    // receipt and its signature are not sent.
    void RevenueTagEvent(const RevenueProperties& revenueProperties) override;
    void UpdateUserInfo(UserInfo& userInfo) override;

    // The keys the tagger handed over; the adapter reads none of them.
    const std::shared_ptr<const IUserPropertyKeys>& UserPropertyKeys() const { return keys_; }

  private:
    std::shared_ptr<const IUserPropertyKeys> keys_;
};

}  // namespace Norvale::Analytics::Taggers

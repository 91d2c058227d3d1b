/*
 * Passes analytics events on to the AppsFlyer SDK through its static functions. The factories all
 * lead to one constructor, which configures and starts the SDK, so a tagger that exists has
 * already made those calls. AddEventProvider then connects it to a provider, whose events arrive
 * through TagEvent, RevenueTagEvent and UpdateUserInfo.
 */
#include "platform/analytics/appsflyer/AppsFlyerTagger.h"

#include "platform/analytics/tagger/UserInfo.h"
#include "platform_if/analytics/AppsFlyer.h"
#include "platform_if/runtime/Object.h"

#include <utility>

namespace Norvale::Analytics::Taggers {
namespace {

constexpr const char* kCallbackObject = "AppsFlyerTrackerCallbacks";

}  // namespace

std::shared_ptr<AppsFlyerTagger> AppsFlyerTagger::ForAllPlatformsWith(
    const std::string& appsFlyerDevKey, const std::string& appIdentifier,
    const std::string& androidPackageName) {
    // make_shared needs a public constructor; the ConstructionKey argument, a type private to the
    // class, marks it as meant for the factories.
    return std::make_shared<AppsFlyerTagger>(ConstructionKey{}, appsFlyerDevKey, appIdentifier,
                                             androidPackageName);
}

std::shared_ptr<AppsFlyerTagger> AppsFlyerTagger::ForAndroidWith(
    const std::string& appsFlyerDevKey, const std::string& androidPackageName) {
    return ForAllPlatformsWith(appsFlyerDevKey, "", androidPackageName);
}

std::shared_ptr<AppsFlyerTagger> AppsFlyerTagger::ForIosWith(const std::string& appsFlyerDevKey,
                                                             const std::string& appIdentifier) {
    return ForAllPlatformsWith(appsFlyerDevKey, appIdentifier, "");
}

AppsFlyerTagger::AppsFlyerTagger(ConstructionKey, const std::string& appsFlyerDevKey,
                                 const std::string& /*appIdentifier*/,
                                 const std::string& androidPackageName) {
    // Keep the key and the app id ahead of Start, so that the SDK is configured when it starts.
    Engine::AppsFlyer::SetKey(appsFlyerDevKey);
    Engine::AppsFlyer::SetDebugLogging(true);
    Engine::AppsFlyer::SetAppId(androidPackageName);
    Engine::AppsFlyer::Start(appsFlyerDevKey, kCallbackObject);
}

void AppsFlyerTagger::SetUserAnalyticsPropertyKeys(std::shared_ptr<const IUserPropertyKeys> keys) {
    keys_ = std::move(keys);
}

void AppsFlyerTagger::AddEventProvider(IEventProvider& provider) {
    // The tagger must already be owned by a shared_ptr, as the factories arrange; otherwise
    // shared_from_this throws std::bad_weak_ptr.
    const auto self = shared_from_this();
    provider.RegisterRevenueTagger(self);
    provider.RegisterTagger(self);
    // The callback holds a strong reference, so the tagger lives at least as long as the provider
    // keeps the callback.
    provider.OnUserInfoUpdate([self](UserInfo& userInfo) { self->UpdateUserInfo(userInfo); });
}

void AppsFlyerTagger::TagEvent(const std::string& eventKey, const Properties& properties) {
    // Values become text in the order the properties are iterated. An event without properties is
    // still logged, with an empty list.
    Engine::AppsFlyerEventValues values;
    values.reserve(properties.Count());
    for (const auto& [key, value] : properties) values.emplace_back(key, value.ToString());
    Engine::AppsFlyer::LogRichEvent(eventKey, values);
}

void AppsFlyerTagger::RevenueTagEvent(const RevenueProperties& revenueProperties) {
    // The price is the shortest text that reads back as the same number, with a point and no
    // grouping, whatever the locale: "0.99", "2".
    Engine::AppsFlyer::LogRichEvent("af_purchase",
                                    {{"af_content_id", revenueProperties.ProductId},
                                     {"af_revenue", System::ToString(revenueProperties.Price)},
                                     {"af_quantity", std::to_string(revenueProperties.Quantity)}});
}

void AppsFlyerTagger::UpdateUserInfo(UserInfo& userInfo) {
    // Runs on each user info update the provider reports, so a changed analytics id replaces the
    // one the SDK had.
    Engine::AppsFlyer::SetCustomerUserId(userInfo.Id());
}

}  // namespace Norvale::Analytics::Taggers

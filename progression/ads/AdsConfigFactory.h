#pragma once
// The advertising library's configuration for this game. The build type decides the host
// (production for Production and ReleaseCandidate builds, staging otherwise) and whether the
// preference "System/UseDebugAds" = 1 may turn debug ads on (never in Production).
//
//   auto config = AdsConfigFactory().CreateConfig();          // the running build's
//   auto staging = AdsConfigFactory(BuildType::Development).CreateConfig();

#include "app/shared/values/BuildType.h"
#include "app/shared/values/ClientEnvironment.h"
#include "platform/ads/config/AdsConfig.h"
#include "progression/ads/MetricsServiceTracker.h"

#include <memory>

namespace Norvale::Features::Ads {

class AdsConfigFactory {
  public:
    static constexpr const char* UseDebugAdsKey = "System/UseDebugAds";
    static constexpr const char* GameId = "QMV";
    // The library hands every event on; the tracker samples.
    static constexpr std::int32_t PercentageSampledEvent = 100;

    explicit AdsConfigFactory(
        Application::BuildType buildType = Application::ClientEnvironment::Get());

    // Main thread: the tracker is made here and reads the registry. Needs the settings asset
    // (AdsConfig) and, registered, MetricsService and UserIdProvider.
    std::shared_ptr<XAds::Scripts::AdsConfig> CreateConfig() const;
    // Over the registered MetricsService and UserIdProvider.
    static std::shared_ptr<MetricsServiceTracker> GetMetricsTracker();

  private:
    bool UsesDebugAds() const;

    Application::BuildType buildType_;
};

}  // namespace Norvale::Features::Ads

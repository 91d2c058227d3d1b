/*
 * Builds the advertising library's configuration from the build type, one stored preference and
 * services resolved from the dependency registry. CreateConfig picks the host supplier, takes the
 * debug flag from UsesDebugAds and attaches a tracker from GetMetricsTracker. Each call yields a
 * separate configuration with its own tracker.
 */
#include "progression/ads/AdsConfigFactory.h"

#include "app/di/DependencyManager.h"
#include "platform/ads/config/HostSuppliers.h"
#include "platform_if/prefs/Preferences.h"

namespace Norvale::Features::Ads {

using Application::BuildType;
using Application::DependencyManager;

AdsConfigFactory::AdsConfigFactory(BuildType buildType) : buildType_(buildType) {}

std::shared_ptr<XAds::Scripts::AdsConfig> AdsConfigFactory::CreateConfig() const {
    auto config = std::make_shared<XAds::Scripts::AdsConfig>();
    const bool production =
        buildType_ == BuildType::Production || buildType_ == BuildType::ReleaseCandidate;
    std::shared_ptr<XAds::Scripts::AdHostSupplier> host;
    if (production) {
        host = std::make_shared<XAds::Scripts::ProductionHostSupplier>();
    } else {
        host = std::make_shared<XAds::Scripts::StagingHostSupplier>();
    }
    // The user id comes from the configuration's own default, the device-id supplier.
    config->SetIsDebug(UsesDebugAds())
        .SetTracker(GetMetricsTracker())
        .SetGameId(GameId)
        .SetPercentageSampledEvent(PercentageSampledEvent)
        .SetHostSupplier(std::move(host));
    return config;
}

std::shared_ptr<MetricsServiceTracker> AdsConfigFactory::GetMetricsTracker() {
    return std::make_shared<MetricsServiceTracker>(
        DependencyManager::Resolve<Metrics::MetricsService>(),
        DependencyManager::Resolve<Application::UserIdProvider>());
}

bool AdsConfigFactory::UsesDebugAds() const {
    // The build type is tested first, so Production never reads the preference. A missing key
    // counts as 0, and only exactly 1 turns debug ads on; 2 leaves them off.
    return buildType_ != BuildType::Production &&
           Engine::Preferences::GetInt(UseDebugAdsKey, 0) == 1;
}

}  // namespace Norvale::Features::Ads

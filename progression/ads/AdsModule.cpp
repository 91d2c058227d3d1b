/*
 * Creates one advertising service, registers that same object under three interfaces and schedules
 * its preload. Features resolving different interfaces therefore share its state. The timer
 * callback holds its own pointer, so the service stays alive until the preload has run.
 */
#include "progression/ads/AdsModule.h"

#include "app/di/DependencyManager.h"
#include "platform_if/rx/TimeSources.h"
#include "progression/ads/ZadirIvaService.h"

namespace Norvale::Features::Ads {

void AdsModule::Initialize() {
    using Application::DependencyManager;
    auto service =
        std::make_shared<ZadirIvaService>(DependencyManager::Resolve<Metrics::MetricsService>(),
                                          DependencyManager::Resolve<Application::LocalStorage>());
    DependencyManager::RegisterInstance<BannerService>(service);
    DependencyManager::RegisterInstance<InterstitialService>(service);
    DependencyManager::RegisterInstance<RewardedAdService>(service);
    // A one-shot timer ends by itself; the module is dropped after start-up.
    Reactive::Timer(PreloadDelay).Subscribe([service](std::int64_t) { service->Preload(); });
}

}  // namespace Norvale::Features::Ads

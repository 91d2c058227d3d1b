#pragma once
// Advertising at start-up: one ZadirIvaService registered as BannerService,
// InterstitialService and RewardedAdService, and the preload of every space 3 s later. Needs
// MetricsService, UserIdProvider and LocalStorage registered first.

#include "app/di/GameModule.h"
#include "platform_if/rx/Scheduler.h"

#include <chrono>

namespace Norvale::Features::Ads {

class AdsModule final : public Application::GameModule {
  public:
    static constexpr Reactive::Duration PreloadDelay = std::chrono::seconds(3);

    void Initialize() override;
};

}  // namespace Norvale::Features::Ads

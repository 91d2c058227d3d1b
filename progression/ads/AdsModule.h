#pragma once
// Advertising at start-up: one ZadirIvaService registered as BannerService,
// InterstitialService and RewardedAdService, and the preload of every space 3 s later. Needs
// MetricsService, UserIdProvider and LocalStorage registered first.
//
// - The first service of the process initialises the library (`XAdsService::GetInstance()`) with
//   `AdsConfigFactory().CreateConfig()`, which needs the settings asset and a registered
//   `UserIdProvider`; the slot `ZadirIvaService::InitializedLibrary()` remembers which library it
//   was.
// - `AdsConfigFactory(buildType)` (default `ClientEnvironment::Get()`): debug ads only outside
//   `Production` with the preference "System/UseDebugAds" = 1, game "QMV", sampling 100, the
//   device-id user supplier, the production host for `Production` and `ReleaseCandidate`, else
//   staging.
// - A full-screen `ShowIfAvailable` pauses the music at the call; whenever its stream ends (values,
//   failure, or disposal, also with no ad ready) the music resumes, the space loads again and the
//   counter "total_interstitial_shown" / "total_rewarded_video_shown" grows and is stored.
// - Tests: `testing/ScriptedAdsService.h` is the library for callers' tests: install it in
//   `XAdsService::Instance()`, keep `ZadirIvaService::InitializedLibrary()` with a
//   `System::ScopedInstall`, script `SetReady(space, bool)`, `SetOutcome(ShowOutcome::...)`,
//   `HoldShows(true)` / `EndHeldShows()`, read `Calls()` ("Load x", "Hide x", "Show x", "Shown x"),
//   and fire the initialised tracker from any thread with `FireTrack(name, properties)`. A test
//   that starts the whole client keeps `XAdsService::Instance()`, `XAdsSettings::Instance()` and
//   the initialised-library slot too.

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

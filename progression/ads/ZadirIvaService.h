#pragma once
// The game's one advertising service: the banner, the interstitial and the rewarded videos of
// AdServices.h over the advertising library (XAdsService::GetInstance()), which the first service
// of the process initialises with AdsConfigFactory's configuration.
//
// A full-screen show pauses the music when it is asked for. However its stream ends (a value and
// completion, a failure, or disposal of the subscription, also when no ad was ready), the music
// resumes, the space loads again and the space kind's counter grows by one and is stored
// ("total_interstitial_shown", "total_rewarded_video_shown"); the 1st, 10th and 20th
// interstitial and the 1st rewarded video log the user-acquisition milestones.
//
// Main thread only.

#include "app/shared/metrics/MetricsService.h"
#include "app/shared/storage/LocalStorage.h"
#include "platform/ads/domain/AdsService.h"
#include "platform_if/runtime/ProcessSlot.h"
#include "progression/ads/AdServices.h"
#include "progression/ads/AdsConfigFactory.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace Norvale::Features::Ads {

namespace Detail {

// The two full-screen interfaces share a name of different result types; each side forwards to a
// name of its own.
class InterstitialSide : public InterstitialService {
  public:
    Reactive::Observable<Reactive::Unit> ShowIfAvailable(const std::string& space) final {
        return ShowInterstitialIfAvailable(space);
    }
    virtual Reactive::Observable<Reactive::Unit> ShowInterstitialIfAvailable(
        const std::string& space) = 0;
};

class RewardedSide : public RewardedAdService {
  public:
    Reactive::Observable<bool> ShowIfAvailable(const std::string& space) final {
        return ShowRewardedIfAvailable(space);
    }
    virtual Reactive::Observable<bool> ShowRewardedIfAvailable(const std::string& space) = 0;
};

}  // namespace Detail

class ZadirIvaService final : public BannerService,
                              public Detail::InterstitialSide,
                              public Detail::RewardedSide,
                              public std::enable_shared_from_this<ZadirIvaService> {
  public:
    static constexpr const char* InterstitialShownKey = "total_interstitial_shown";
    static constexpr const char* RewardedShownKey = "total_rewarded_video_shown";
    // What the module loads 3 s after start-up, in this order.
    static constexpr std::array<const char*, 4> PreloadedSpaces = {
        "dashboard_banner", "game_finish_interstitial", "game_finish_rewarded",
        "recharge_lives_rewarded"};

    // The library this process initialised, so that it is initialised once; tests keep it
    // with a System::ScopedInstall.
    static System::ProcessSlot<XAds::Scripts::AdsService>& InitializedLibrary();

    // Initialises the library unless it was already (see AdsConfigFactory::CreateConfig for
    // what that needs registered), then reads both counters from `storage` (0 when absent).
    ZadirIvaService(std::shared_ptr<Metrics::MetricsService> metricsService,
                    std::shared_ptr<Application::LocalStorage> storage,
                    const AdsConfigFactory& configFactory = AdsConfigFactory());

    void Show(const std::string& space) override;
    void Hide(const std::string& space) override;
    bool IsAvailable(const std::string& space) override;
    Reactive::Observable<Reactive::Unit> ShowInterstitialIfAvailable(
        const std::string& space) override;
    Reactive::Observable<bool> ShowRewardedIfAvailable(const std::string& space) override;

    // Loads every space of PreloadedSpaces.
    void Preload();

  private:
    static void PauseMusic();
    static void ResumeMusic();
    void AfterInterstitial(const std::string& space);
    void AfterRewardedVideo(const std::string& space);

    std::shared_ptr<XAds::Scripts::AdsService> library_;
    std::shared_ptr<Metrics::MetricsService> metricsService_;
    std::shared_ptr<Application::LocalStorage> storage_;
    std::int32_t interstitialShownCount_ = 0;
    std::int32_t rewardedShownCount_ = 0;
};

}  // namespace Norvale::Features::Ads

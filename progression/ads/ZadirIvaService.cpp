/*
 * Puts each full-screen show of the library between a music pause and an after-show step. The
 * pause runs as soon as the show is requested, while the after-show step hangs on the stream's
 * Finally, so callers have to subscribe to what they get back. The two counters are read from
 * storage at construction, kept in memory and written back after each show.
 */
#include "progression/ads/ZadirIvaService.h"

#include "app/features/audio/MusicPlayer.h"
#include "platform/ads/service/XAdsService.h"

#include <utility>

namespace Norvale::Features::Ads {

namespace {

using Functional::Maybe::Nothing;

// The interstitial milestones by the count of interstitials before this one.
const char* InterstitialMilestone(std::int32_t shownBefore) {
    // Null stands for no milestone, and the caller tests for it before logging.
    switch (shownBefore) {
        case 0:
            return "ua_interstitial_1";
        case 9:
            return "ua_interstitial_10";
        case 19:
            return "ua_interstitial_20";
        default:
            return nullptr;
    }
}

}  // namespace

System::ProcessSlot<XAds::Scripts::AdsService>& ZadirIvaService::InitializedLibrary() {
    // A function-local static is built on the first call, so its users need not care about the
    // order of static initialisation.
    static System::ProcessSlot<XAds::Scripts::AdsService> slot(
        "Norvale::Features::Ads::InitializedLibrary");
    return slot;
}

ZadirIvaService::ZadirIvaService(std::shared_ptr<Metrics::MetricsService> metricsService,
                                 std::shared_ptr<Application::LocalStorage> storage,
                                 const AdsConfigFactory& configFactory)
    : library_(XAds::Scripts::XAdsService::GetInstance()),
      metricsService_(std::move(metricsService)),
      storage_(std::move(storage)) {
    // Pointers are compared, so a second service over the same library skips this block.
    // Initialize comes before Install: if it throws, the slot is unchanged and the next service
    // tries again.
    if (InitializedLibrary().Current() != library_) {
        library_->Initialize(configFactory.CreateConfig());
        InitializedLibrary().Install(library_);
    }
    interstitialShownCount_ = storage_->GetInt(InterstitialShownKey, 0);
    rewardedShownCount_ = storage_->GetInt(RewardedShownKey, 0);
}

void ZadirIvaService::Show(const std::string& space) {
    // A banner's stream yields its availability once and ends; nothing waits for it.
    library_->Show(space, nullptr).Subscribe([](bool) {});
}

void ZadirIvaService::Hide(const std::string& space) {
    library_->Hide(space);
}

bool ZadirIvaService::IsAvailable(const std::string& space) {
    return library_->IsAvailable(space);
}

Reactive::Observable<Reactive::Unit> ZadirIvaService::ShowInterstitialIfAvailable(
    const std::string& space) {
    PauseMusic();
    // The captured shared_ptr keeps the service alive until the stream ends, even if its owner
    // lets go. It needs a service already owned by a shared_ptr.
    return library_->Show(space, nullptr)
        .Finally([self = shared_from_this(), space] { self->AfterInterstitial(space); })
        .AsUnitObservable();
}

Reactive::Observable<bool> ZadirIvaService::ShowRewardedIfAvailable(const std::string& space) {
    PauseMusic();
    return library_->Show(space, nullptr).Finally([self = shared_from_this(), space] {
        self->AfterRewardedVideo(space);
    });
}

void ZadirIvaService::Preload() {
    for (const char* space : PreloadedSpaces) library_->Load(space, nullptr);
}

void ZadirIvaService::PauseMusic() {
    // Without a player the show still goes ahead.
    if (const auto player = Shared::MusicPlayer::Instance()) player->PauseMusic();
}

void ZadirIvaService::ResumeMusic() {
    if (const auto player = Shared::MusicPlayer::Instance()) player->ResumeMusic();
}

void ZadirIvaService::AfterInterstitial(const std::string& space) {
    ResumeMusic();
    library_->Load(space, nullptr);
    // The milestone needs the old count and storage the new one: 9 logs ua_interstitial_10 and
    // stores 10.
    const std::int32_t shownBefore = interstitialShownCount_++;
    if (const char* milestone = InterstitialMilestone(shownBefore)) {
        metricsService_->LogEvent(milestone, Nothing);
    }
    storage_->SetInt(InterstitialShownKey, interstitialShownCount_);
}

void ZadirIvaService::AfterRewardedVideo(const std::string& space) {
    ResumeMusic();
    library_->Load(space, nullptr);
    const std::int32_t shownBefore = rewardedShownCount_++;
    // This step is not told the outcome, so a cancelled first video logs the event too.
    if (shownBefore == 0) metricsService_->LogEvent("ua_video_reward_1", Nothing);
    storage_->SetInt(RewardedShownKey, rewardedShownCount_);
}

}  // namespace Norvale::Features::Ads

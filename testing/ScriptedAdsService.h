#pragma once
// The advertising library for tests of its callers: which spaces hold an ad is scripted per
// space, a shown full-screen ad ends as scripted (completed, cancelled or failed), at once or
// when the test says, and the tracker the library was initialised with can be fired from any
// thread, as a native adapter would.
//
//   auto ads = std::make_shared<ScriptedAdsService>();
//   System::ScopedInstall scoped(XAdsService::Instance(), ads);
//   ads->SetReady("game_finish_rewarded", true);
//   ads->SetOutcome(ShowOutcome::Canceled);
//   ads->FireTrack("ad_clicked", properties);          // any thread, after Initialize
//
// Everything but FireTrack is main thread only. `Calls()` lists "Load x", "Hide x", "Show x" and
// "Shown x" (a full-screen show subscribed to while ready) in order.

#include "platform/ads/config/AdsConfig.h"
#include "platform/ads/domain/AdsService.h"
#include "platform_if/rx/Sources.h"

#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Norvale::XAds::Scripts::Testing {

enum class ShowOutcome { Completed, Canceled, FailedShow };

class ScriptedAdsService final : public AdsService {
  public:
    void Initialize(const std::shared_ptr<AdsConfig>& adsConfig) override {
        const std::lock_guard lock(mutex_);
        config_ = adsConfig;
        ++initializations_;
    }
    void Load(const std::string& spaceId, std::shared_ptr<AdTrackingPropertiesSupplier>) override {
        calls_.push_back("Load " + spaceId);
    }
    void Hide(const std::string& spaceId) override { calls_.push_back("Hide " + spaceId); }
    bool IsAvailable(const std::string& spaceId) override { return ready_.contains(spaceId); }
    // False at once when the space holds no ad; else, on subscription, the scripted outcome
    // (true only for Completed), or nothing until EndHeldShows while shows are held.
    Reactive::Observable<bool> Show(const std::string& spaceId,
                                    std::shared_ptr<AdTrackingPropertiesSupplier>) override {
        calls_.push_back("Show " + spaceId);
        if (!IsAvailable(spaceId)) return Reactive::Return(false);
        return Reactive::Create<bool>([this, spaceId](const Reactive::ObserverPtr<bool>& observer) {
            calls_.push_back("Shown " + spaceId);
            if (holdShows_) {
                held_.push_back(observer);
            } else {
                End(observer);
            }
        });
    }
    Reactive::Observable<AdSpaceEvent> OnEvent(const std::string&) override {
        return Reactive::Empty<AdSpaceEvent>();
    }

    void SetReady(const std::string& spaceId, bool ready) {
        if (ready) {
            ready_.insert(spaceId);
        } else {
            ready_.erase(spaceId);
        }
    }
    void SetOutcome(ShowOutcome outcome) { outcome_ = outcome; }
    void HoldShows(bool hold) { holdShows_ = hold; }
    // Ends every held show with the scripted outcome.
    void EndHeldShows() {
        auto held = std::exchange(held_, {});
        for (const auto& observer : held) End(observer);
    }

    // Calls the initialised configuration's tracker on the calling thread; nothing before
    // Initialize.
    void FireTrack(const std::string& name, AdProperties properties) {
        std::shared_ptr<AdTracker> tracker;
        {
            const std::lock_guard lock(mutex_);
            if (config_) tracker = config_->GetTracker();
        }
        if (tracker) tracker->Track(name, properties);
    }

    std::shared_ptr<AdsConfig> Config() const {
        const std::lock_guard lock(mutex_);
        return config_;
    }
    int Initializations() const {
        const std::lock_guard lock(mutex_);
        return initializations_;
    }
    const std::vector<std::string>& Calls() const { return calls_; }

  private:
    void End(const Reactive::ObserverPtr<bool>& observer) const {
        observer->OnNext(outcome_ == ShowOutcome::Completed);
        observer->OnCompleted();
    }

    mutable std::mutex mutex_;
    std::shared_ptr<AdsConfig> config_;
    int initializations_ = 0;
    std::set<std::string> ready_;
    ShowOutcome outcome_ = ShowOutcome::Completed;
    bool holdShows_ = false;
    std::vector<Reactive::ObserverPtr<bool>> held_;
    std::vector<std::string> calls_;
};

}  // namespace Norvale::XAds::Scripts::Testing

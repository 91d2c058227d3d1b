#pragma once
// A simulated interstitial or rewarded video: a load takes one second; a show needs a completed
// load and uses it up. Closing raises Closed then Completed; skipping raises Closed and, two
// seconds later, Canceled.

#include "platform/ads/config/AdSpaceConfig.h"
#include "platform/ads/domain/AdSpace.h"
#include "platform/ads/simulated/VantaFullScreenView.h"
#include "platform/ads/simulated/VantaSpaceEvents.h"
#include "platform_if/rx/SerialDisposable.h"

#include <memory>

namespace Norvale::XAds::Scripts {

class VantaFullScreenSpace final : public AdSpace,
                                   public std::enable_shared_from_this<VantaFullScreenSpace> {
  public:
    VantaFullScreenSpace(const AdSpaceConfig& spaceConfig, std::shared_ptr<AdTracker> adTracker);
    ~VantaFullScreenSpace() override { viewSubscriptions_.Dispose(); }

    Reactive::Observable<AdSpaceEvent> OnEvent() override { return events_.Stream(); }
    AdSpaceType GetType() override { return adSpaceType_; }
    void Load(std::shared_ptr<AdTrackingPropertiesSupplier> propertiesSupplier) override;
    void Show(std::shared_ptr<AdTrackingPropertiesSupplier> propertiesSupplier) override;
    // Full-screen advertisements close themselves.
    void Hide() override {}
    bool IsAvailable() override { return isAvailable_; }

  private:
    // Runs `action` on this space if it still exists.
    template <class F>
    auto OnSpace(F action) {
        return [weak = weak_from_this(), action](const auto&) {
            if (const auto space = weak.lock()) action(*space);
        };
    }

    bool isAvailable_ = false;
    std::shared_ptr<VantaFullScreenView> view_;
    VantaSpaceEvents events_;
    AdSpaceType adSpaceType_;
    // The clicks of the current view and the pending Canceled.
    Reactive::SerialDisposable viewSubscriptions_;
};

}  // namespace Norvale::XAds::Scripts

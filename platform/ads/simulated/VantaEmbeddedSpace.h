#pragma once
// A simulated banner: a load takes one second; a show asked for while loading is done when the
// load completes; one view at a time.

#include "platform/ads/config/AdSpaceConfig.h"
#include "platform/ads/domain/AdSpace.h"
#include "platform/ads/simulated/VantaEmbeddedScreenView.h"
#include "platform/ads/simulated/VantaSpaceEvents.h"
#include "platform_if/rx/SerialDisposable.h"

#include <memory>

namespace Norvale::XAds::Scripts {

class VantaEmbeddedSpace final : public AdSpace,
                                 public std::enable_shared_from_this<VantaEmbeddedSpace> {
  public:
    VantaEmbeddedSpace(const AdSpaceConfig& spaceConfig, std::shared_ptr<AdTracker> adTracker);
    ~VantaEmbeddedSpace() override { viewClicks_.Dispose(); }

    Reactive::Observable<AdSpaceEvent> OnEvent() override { return events_.Stream(); }
    AdSpaceType GetType() override { return adSpaceType_; }
    void Load(std::shared_ptr<AdTrackingPropertiesSupplier> propertiesSupplier) override;
    void Show(std::shared_ptr<AdTrackingPropertiesSupplier> propertiesSupplier) override;
    void Hide() override;
    bool IsAvailable() override { return isAvailable_; }

  private:
    void Loaded();

    bool isAvailable_ = false;
    bool isVisible_ = false;
    std::shared_ptr<VantaEmbeddedScreenView> view_;
    VantaSpaceEvents events_;
    AdSpaceType adSpaceType_;
    AdSpacePosition adSpacePosition_;
    // The clicks of the current view.
    Reactive::SerialDisposable viewClicks_;
};

}  // namespace Norvale::XAds::Scripts

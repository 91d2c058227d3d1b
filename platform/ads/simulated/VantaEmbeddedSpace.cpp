/*
 * Runs a simulated banner through load, show and hide. Load starts a timer that ends in Loaded;
 * Show builds a view at once or, before the first load completes, leaves isVisible_ set so that
 * Loaded calls it again. Nothing clears isAvailable_, so one load serves repeated shows.
 */
#include "platform/ads/simulated/VantaEmbeddedSpace.h"

#include "platform/ads/simulated/VantaTimings.h"
#include "platform_if/rx/TimeSources.h"

namespace Norvale::XAds::Scripts {

VantaEmbeddedSpace::VantaEmbeddedSpace(const AdSpaceConfig& spaceConfig,
                                       std::shared_ptr<AdTracker> adTracker)
    : events_(std::move(adTracker)),
      adSpaceType_(spaceConfig.GetType()),
      adSpacePosition_(spaceConfig.GetPosition()) {}

void VantaEmbeddedSpace::Load(std::shared_ptr<AdTrackingPropertiesSupplier> propertiesSupplier) {
    VantaSpaceEvents::LogExtraProperties(propertiesSupplier.get());
    events_.Emit(AdSpaceEventType::Requested);
    Reactive::Timer(SimulatedLoadTime).Subscribe([weak = weak_from_this()](std::int64_t) {
        // The weak pointer keeps a pending timer from prolonging the space's life; once the space
        // is gone, nothing is raised.
        if (const auto space = weak.lock()) space->Loaded();
    });
}

void VantaEmbeddedSpace::Loaded() {
    events_.Emit(AdSpaceEventType::Loaded);
    isAvailable_ = true;
    // Passes no properties, since the waiting Show has already logged its own.
    if (isVisible_) Show(nullptr);
}

void VantaEmbeddedSpace::Show(std::shared_ptr<AdTrackingPropertiesSupplier> propertiesSupplier) {
    VantaSpaceEvents::LogExtraProperties(propertiesSupplier.get());
    isVisible_ = true;
    if (!isAvailable_) return;
    // Removes the previous view and its click subscription. It also clears isVisible_, so the flag
    // stays set only for a show still waiting for a load.
    Hide();
    view_ = VantaEmbeddedScreenView::Instantiate(adSpacePosition_);
    viewClicks_.SetDisposable(
        view_->OnClick().Subscribe([weak = weak_from_this()](const Reactive::Unit&) {
            if (const auto space = weak.lock()) space->events_.Emit(AdSpaceEventType::Click);
        }));
    view_->Show();
    events_.Emit(AdSpaceEventType::Show);
    events_.Emit(AdSpaceEventType::Impression);
}

void VantaEmbeddedSpace::Hide() {
    isVisible_ = false;
    viewClicks_.SetDisposable(nullptr);
    if (view_ && Scene::IsAlive(view_)) view_->Hide();
    view_.reset();
}

}  // namespace Norvale::XAds::Scripts

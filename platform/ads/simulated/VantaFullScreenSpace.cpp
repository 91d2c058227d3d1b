/*
 * Runs a simulated full-screen advertisement from load to its end. Load sets isAvailable_ after a
 * timer, and Show spends it on one view, whose buttons then drive the remaining events. The view
 * hides itself on close or skip; the space only turns those clicks into events. The subscriptions
 * of one showing live in a composite held by viewSubscriptions_, so the next showing or the
 * space's destruction drops them together.
 */
#include "platform/ads/simulated/VantaFullScreenSpace.h"

#include "platform/ads/simulated/VantaTimings.h"
#include "platform_if/rx/CompositeDisposable.h"
#include "platform_if/rx/TimeSources.h"

namespace Norvale::XAds::Scripts {

VantaFullScreenSpace::VantaFullScreenSpace(const AdSpaceConfig& spaceConfig,
                                           std::shared_ptr<AdTracker> adTracker)
    : events_(std::move(adTracker)), adSpaceType_(spaceConfig.GetType()) {}

void VantaFullScreenSpace::Load(std::shared_ptr<AdTrackingPropertiesSupplier> propertiesSupplier) {
    VantaSpaceEvents::LogExtraProperties(propertiesSupplier.get());
    events_.Emit(AdSpaceEventType::Requested);
    Reactive::Timer(SimulatedLoadTime).Subscribe(OnSpace([](VantaFullScreenSpace& space) {
        space.events_.Emit(AdSpaceEventType::Loaded);
        space.isAvailable_ = true;
    }));
}

void VantaFullScreenSpace::Show(std::shared_ptr<AdTrackingPropertiesSupplier> propertiesSupplier) {
    VantaSpaceEvents::LogExtraProperties(propertiesSupplier.get());
    if (!isAvailable_) return;
    view_ = VantaFullScreenView::Instantiate(adSpaceType_);
    events_.Emit(AdSpaceEventType::Show);
    events_.Emit(AdSpaceEventType::Impression);

    auto subscriptions = std::make_shared<Reactive::CompositeDisposable>();
    subscriptions->Add(view_->OnClick().Subscribe(
        OnSpace([](VantaFullScreenSpace& space) { space.events_.Emit(AdSpaceEventType::Click); })));
    // Whichever of close and skip comes first ends the advertisement.
    const auto ended =
        view_->OnClose()
            .Select([](const Reactive::Unit&) { return true; })
            .Merge(view_->OnSkip().Select([](const Reactive::Unit&) { return false; }))
            .Take(1);
    // A strong pointer would form a cycle: the composite holds the subscription, which holds the
    // lambda, which would hold the composite.
    const std::weak_ptr<Reactive::CompositeDisposable> weakSubscriptions = subscriptions;
    subscriptions->Add(ended.Subscribe([weak = weak_from_this(), weakSubscriptions](bool closed) {
        const auto space = weak.lock();
        if (!space) return;
        space->events_.Emit(AdSpaceEventType::Closed);
        if (closed) {
            space->events_.Emit(AdSpaceEventType::Completed);
            return;
        }
        auto canceled = Reactive::Timer(SimulatedCancelDelay)
                            .Subscribe(space->OnSpace([](VantaFullScreenSpace& skipped) {
                                skipped.events_.Emit(AdSpaceEventType::Canceled);
                            }));
        // Joining the composite ties the pending Canceled to this showing. A load takes one second
        // and the delay is two, so the next showing can start first; it then drops the timer, and
        // no late Canceled lands among its events.
        if (const auto alive = weakSubscriptions.lock()) alive->Add(std::move(canceled));
    }));
    viewSubscriptions_.SetDisposable(subscriptions);
    view_->Show();
    isAvailable_ = false;
}

}  // namespace Norvale::XAds::Scripts

/*
 * Passes a space's events to the tracker and to outside listeners through one subject.
 */
#include "platform/ads/simulated/VantaSpaceEvents.h"

#include "platform_if/log/ConsoleLog.h"

namespace Norvale::XAds::Scripts {

// The tracker subscribes here, before Stream can hand the subject to anyone, and a subject calls
// its observers in subscription order. The pointer must not be null, as each event calls Track on
// it.
VantaSpaceEvents::VantaSpaceEvents(std::shared_ptr<AdTracker> tracker)
    : subject_(std::make_shared<Reactive::Subject<AdSpaceEvent>>()),
      tracking_(subject_->Subscribe([tracker = std::move(tracker)](const AdSpaceEvent& event) {
          AdProperties properties;
          tracker->Track(std::string(ToString(event.GetType())), properties);
      })) {}

VantaSpaceEvents::~VantaSpaceEvents() {
    tracking_->Dispose();
}

void VantaSpaceEvents::Emit(AdSpaceEventType type) const {
    subject_->OnNext(AdSpaceEvent(type, ""));
}

void VantaSpaceEvents::LogExtraProperties(AdTrackingPropertiesSupplier* propertiesSupplier) {
    if (!propertiesSupplier) return;
    Engine::ConsoleLog::Info("Extra properties: " + ToJsonText(propertiesSupplier->Execute()));
}

}  // namespace Norvale::XAds::Scripts

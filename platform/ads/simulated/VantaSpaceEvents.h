#pragma once
// What the two simulated spaces share: their event stream, whose every event goes to the tracker
// first (by the event's name, with an empty map), and the log line of a request's extra
// properties.

#include "platform/ads/domain/AdSpaceEvent.h"
#include "platform/ads/domain/AdSuppliers.h"
#include "platform_if/rx/Disposable.h"
#include "platform_if/rx/Observable.h"
#include "platform_if/rx/Subject.h"

#include <memory>

namespace Norvale::XAds::Scripts {

class VantaSpaceEvents {
  public:
    explicit VantaSpaceEvents(std::shared_ptr<AdTracker> tracker);
    ~VantaSpaceEvents();
    VantaSpaceEvents(const VantaSpaceEvents&) = delete;
    VantaSpaceEvents& operator=(const VantaSpaceEvents&) = delete;

    Reactive::Observable<AdSpaceEvent> Stream() const { return subject_->AsObservable(); }
    void Emit(AdSpaceEventType type) const;

    // "Extra properties: " and the supplier's map as JSON, when a supplier is given.
    static void LogExtraProperties(AdTrackingPropertiesSupplier* propertiesSupplier);

  private:
    std::shared_ptr<Reactive::Subject<AdSpaceEvent>> subject_;
    Reactive::DisposablePtr tracking_;
};

}  // namespace Norvale::XAds::Scripts

#pragma once

#include "platform/ads/domain/AdSpaceEnums.h"
#include "platform/ads/domain/AdSpaceEvent.h"
#include "platform/ads/domain/AdSuppliers.h"
#include "platform_if/rx/Observable.h"

#include <memory>

namespace Norvale::XAds::Scripts {

// One advertisement space of the platform. A null properties supplier means "none".
class AdSpace {
  public:
    virtual ~AdSpace() = default;

    // Hot: an event reaches only the subscribers present when it is raised.
    virtual Reactive::Observable<AdSpaceEvent> OnEvent() = 0;
    virtual AdSpaceType GetType() = 0;
    virtual void Load(std::shared_ptr<AdTrackingPropertiesSupplier> propertiesSupplier) = 0;
    virtual void Show(std::shared_ptr<AdTrackingPropertiesSupplier> propertiesSupplier) = 0;
    virtual void Hide() = 0;
    // The space holds an advertisement ready to show.
    virtual bool IsAvailable() = 0;
};

}  // namespace Norvale::XAds::Scripts

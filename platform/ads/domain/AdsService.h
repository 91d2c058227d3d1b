#pragma once

#include "platform/ads/domain/AdSpaceEvent.h"
#include "platform/ads/domain/AdSuppliers.h"
#include "platform_if/rx/Observable.h"

#include <memory>
#include <string>

namespace Norvale::XAds::Scripts {

class AdsConfig;

// Advertisement spaces by name. Main thread only.
class AdsService {
  public:
    virtual ~AdsService() = default;

    // Decorates the configuration (the caller sees the wrapped tracker and user-id supplier).
    virtual void Initialize(const std::shared_ptr<AdsConfig>& adsConfig) = 0;
    virtual void Load(const std::string& spaceId,
                      std::shared_ptr<AdTrackingPropertiesSupplier> propertiesSupplier) = 0;
    virtual void Hide(const std::string& spaceId) = 0;
    virtual bool IsAvailable(const std::string& spaceId) = 0;
    virtual Reactive::Observable<bool> Show(
        const std::string& spaceId,
        std::shared_ptr<AdTrackingPropertiesSupplier> propertiesSupplier) = 0;
    virtual Reactive::Observable<AdSpaceEvent> OnEvent(const std::string& spaceId) = 0;
};

}  // namespace Norvale::XAds::Scripts

#pragma once
// The pluggable parts of the advertising library. The native adapters call the tracker and the
// suppliers from threads of their own (see each implementation for what it may touch).

#include "platform/ads/domain/AdProperties.h"
#include "platform/ads/domain/AdSpaceEnums.h"

#include <set>
#include <string>

namespace Norvale::XAds::Scripts {

class AdSpaceEnabler {
  public:
    virtual ~AdSpaceEnabler() = default;
    virtual bool IsEnabled(AdSpaceType type) = 0;
};

// Receives one advertising event for analytics; may change `properties` in place.
class AdTracker {
  public:
    virtual ~AdTracker() = default;
    virtual void Track(const std::string& name, AdProperties& properties) = 0;
};

class AdUserIdSupplier {
  public:
    virtual ~AdUserIdSupplier() = default;
    virtual std::string Execute() = 0;
};

class AdDeviceIdentifierSupplier {
  public:
    virtual ~AdDeviceIdentifierSupplier() = default;
    virtual std::string Execute() = 0;
};

// The base address of the advertising platform API.
class AdHostSupplier {
  public:
    virtual ~AdHostSupplier() = default;
    virtual std::string Execute() = 0;
};

// Targeting tags.
class AdTagsSupplier {
  public:
    virtual ~AdTagsSupplier() = default;
    virtual std::set<std::string> Execute() = 0;
};

// Extra properties for one load or show request.
class AdTrackingPropertiesSupplier {
  public:
    virtual ~AdTrackingPropertiesSupplier() = default;
    virtual AdProperties Execute() = 0;
};

// The advertising package's version text.
class GetPackageVersion {
  public:
    virtual ~GetPackageVersion() = default;
    virtual std::string Execute() = 0;
};

class AdLoader {
  public:
    virtual ~AdLoader() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

}  // namespace Norvale::XAds::Scripts

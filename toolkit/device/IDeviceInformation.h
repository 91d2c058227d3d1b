#pragma once

#include "core/maybe/Maybe.h"

#include <string>

namespace Norvale::Platform::DeviceInfo::Core {

// Eight questions about the phone, answered as text. An answer the platform gives as null is
// Nothing; no answer is validated or normalised.
class IDeviceInformation {
  public:
    virtual ~IDeviceInformation() = default;

    // A language and a region joined by "-" ("fr-FR").
    virtual Functional::Maybe::Maybe<std::string> GetLocale() const = 0;
    virtual Functional::Maybe::Maybe<std::string> GetLanguage() const = 0;
    virtual Functional::Maybe::Maybe<std::string> GetRegionModifier() const = 0;
    virtual Functional::Maybe::Maybe<std::string> GetPlatform() const = 0;
    virtual Functional::Maybe::Maybe<std::string> GetOsVersion() const = 0;
    virtual Functional::Maybe::Maybe<std::string> GetDeviceModel() const = 0;
    virtual Functional::Maybe::Maybe<std::string> GetConnectionType() const = 0;
    virtual Functional::Maybe::Maybe<std::string> GetCarrier() const = 0;
};

}  // namespace Norvale::Platform::DeviceInfo::Core

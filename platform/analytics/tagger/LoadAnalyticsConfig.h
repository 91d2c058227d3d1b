#pragma once
// Reads the analytics configuration text asset, "Data/analytics-config.yml", whole.
//
//   std::string yaml = LoadAnalyticsConfig().Execute();

#include "platform_if/runtime/Exceptions.h"

#include <string>

namespace Norvale::Analytics {

// The configuration asset is not among the resources.
class AnalyticsConfigNotFoundException final : public System::Exception {
  public:
    using Exception::Exception;
};

class LoadAnalyticsConfig {
  public:
    static constexpr const char* Path = "Data/analytics-config.yml";

    // The asset's whole text; AnalyticsConfigNotFoundException when there is none, and whatever
    // the resource store raises when it cannot be read.
    std::string Execute() const;
};

}  // namespace Norvale::Analytics

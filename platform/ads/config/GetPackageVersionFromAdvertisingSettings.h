#pragma once

#include "platform/ads/domain/AdSuppliers.h"

#include <string_view>

namespace Norvale::XAds::Scripts {

// The member "version" of the text resource "AdvertisingSettings", read anew on every call.
// A missing resource throws System::InvalidOperationException, text that is not a JSON object
// the JSON reader's error, a missing "version" the JSON layer's key-not-found error.
class GetPackageVersionFromAdvertisingSettings final : public GetPackageVersion {
  public:
    static constexpr std::string_view ResourceName = "AdvertisingSettings";

    std::string Execute() override;
};

}  // namespace Norvale::XAds::Scripts

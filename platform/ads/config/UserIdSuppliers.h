#pragma once

#include "platform/ads/domain/AdSuppliers.h"

#include <string>

namespace Norvale::XAds::Scripts {

// The absolute value of the device identifier's string hash, as decimal text, computed once.
// The one hash without a positive counterpart, -2147483648, keeps its sign.
class DeviceIdSupplier final : public AdUserIdSupplier {
  public:
    // Over the device's unique identifier (DeviceIdentity).
    DeviceIdSupplier();
    explicit DeviceIdSupplier(const std::string& deviceUniqueIdentifier);

    std::string Execute() override { return userId_; }

  private:
    std::string userId_;
};

// For tests of the adapter: a whole number from 1 to 99, drawn once.
class UserIdSupplier final : public AdUserIdSupplier {
  public:
    UserIdSupplier();

    std::string Execute() override { return userId_; }

  private:
    std::string userId_;
};

}  // namespace Norvale::XAds::Scripts

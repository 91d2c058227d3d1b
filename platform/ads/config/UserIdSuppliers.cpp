/*
 * Computes each supplier's user id in its constructor, so that Execute() only returns stored text.
 */
#include "platform/ads/config/UserIdSuppliers.h"

#include "platform/ads/config/DeviceIdentity.h"
#include "platform/ads/tracking/StringHash.h"

#include <limits>
#include <random>

namespace Norvale::XAds::Scripts {

DeviceIdSupplier::DeviceIdSupplier() : DeviceIdSupplier(DeviceIdentity::UniqueIdentifier()) {}

DeviceIdSupplier::DeviceIdSupplier(const std::string& deviceUniqueIdentifier) {
    const std::int32_t hash = StringHash(deviceUniqueIdentifier);
    // Negating the minimum would overflow int32, so it is written with its sign; otherwise -5 and
    // 5 both give "5".
    userId_ = hash == std::numeric_limits<std::int32_t>::min()
                  ? std::to_string(hash)
                  : std::to_string(hash < 0 ? -hash : hash);
}

UserIdSupplier::UserIdSupplier() {
    std::random_device seed;
    std::mt19937 generator(seed());
    userId_ = std::to_string(std::uniform_int_distribution<int>(1, 99)(generator));
}

}  // namespace Norvale::XAds::Scripts

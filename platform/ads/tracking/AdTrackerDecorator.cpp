/*
 * Track takes an event through four steps: it reads the user id, decides by sampling, checks the
 * two reserved keys, then adds them and forwards. The id is asked of the supplier again for each
 * event, while the version text was stored at construction. Sampling depends only on the id and
 * the percentage, so a user whose id stays the same has either all events considered for
 * forwarding or none.
 */
#include "platform/ads/tracking/AdTrackerDecorator.h"

#include "platform/ads/tracking/NormalizerUserIdSupplier.h"
#include "platform_if/runtime/Exceptions.h"

namespace Norvale::XAds::Scripts {

AdTrackerDecorator::AdTrackerDecorator(std::shared_ptr<AdTracker> tracker,
                                       std::shared_ptr<AdUserIdSupplier> getUserIdSupplier,
                                       GetPackageVersion& getPackageVersion,
                                       std::int32_t percentageSampleEvent)
    : tracker_(std::move(tracker)),
      getUserIdSupplier_(std::move(getUserIdSupplier)),
      version_(getPackageVersion.Execute()),
      percentageSampleEvent_(percentageSampleEvent) {}

std::int64_t AdTrackerDecorator::GetUserIdToLong() {
    const auto id = getUserIdSupplier_->Execute();
    if (const auto parsed = UserIdTexts::ParseInt64(id)) return *parsed;
    throw System::FormatException("The user id \"" + id + "\" is not a 64-bit integer.");
}

bool AdTrackerDecorator::IsSampledEvent(std::int64_t userId) const {
    // For id 12345 the remainder is 45, so a percentage of 46 lets the event through and 45 does
    // not.
    return userId % 100 < percentageSampleEvent_;
}

void AdTrackerDecorator::Track(const std::string& name, AdProperties& properties) {
    // The id is parsed before sampling, so an id that is not a number throws even when the event
    // would have been dropped.
    const std::int64_t userId = GetUserIdToLong();
    if (!IsSampledEvent(userId)) return;
    // Both keys are checked before either is added; checking each just before its own Add could
    // throw with the map half changed.
    for (const char* key : {AD_USER_ID, VANTA_PLUGIN_SDK}) {
        if (properties.ContainsKey(key)) {
            throw System::DuplicateKeyException(
                "An item with the same key has already been added. Key: " + std::string(key));
        }
    }
    properties.Add(AD_USER_ID, userId);
    properties.Add(VANTA_PLUGIN_SDK, version_);
    tracker_->Track(name, properties);
}

}  // namespace Norvale::XAds::Scripts

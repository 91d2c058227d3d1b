/*
 * Wraps a placement name as a tracking property supplier; Create gives shared ownership, and each
 * Execute fills a new property set from the stored name.
 */
#include "progression/ads/ExtraAdProperties.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace Norvale::Features::Ads {

std::shared_ptr<ExtraAdProperties> ExtraAdProperties::Create(std::string placement) {
    return std::make_shared<ExtraAdProperties>(std::move(placement));
}

ExtraAdProperties::ExtraAdProperties(std::string placement) : placement_(std::move(placement)) {}

XAds::Scripts::AdProperties ExtraAdProperties::Execute() {
    XAds::Scripts::AdProperties properties;
    properties.Add("placement", placement_);
    return properties;
}

}  // namespace Norvale::Features::Ads

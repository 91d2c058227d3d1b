/*
 * Turns an ordered property map into JSON object text, adding the entries in the map's order.
 */
#include "platform/ads/domain/AdProperties.h"

namespace Norvale::XAds::Scripts {

std::string ToJsonText(const AdProperties& properties) {
    Json::JsonTree object = Json::JsonTree::object();
    for (const auto& [key, value] : properties) object[key] = value;
    return Json::WriteText(object);
}

}  // namespace Norvale::XAds::Scripts

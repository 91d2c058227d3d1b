/*
 * Loads a text resource and picks one string member from its JSON, caching nothing.
 */
#include "platform/ads/config/GetPackageVersionFromAdvertisingSettings.h"

#include "core/json/JsonObject.h"
#include "platform_if/resources/Resources.h"
#include "platform_if/runtime/Exceptions.h"

namespace Norvale::XAds::Scripts {

std::string GetPackageVersionFromAdvertisingSettings::Execute() {
    const auto text = Engine::Resources::LoadText(ResourceName);
    if (!text) {
        throw System::InvalidOperationException("The text resource \"" + std::string(ResourceName) +
                                                "\" is missing.");
    }
    // Errors of FromJson and GetString pass through unchanged, so callers can tell bad text from a
    // missing version.
    return Json::JsonObject::FromJson(*text).GetString("version");
}

}  // namespace Norvale::XAds::Scripts

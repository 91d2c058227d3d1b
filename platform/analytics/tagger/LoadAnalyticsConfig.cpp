/*
 * Fetches a text resource by its fixed path and moves the content out to the caller, turning an
 * empty result into an exception that names the path.
 */
#include "platform/analytics/tagger/LoadAnalyticsConfig.h"

#include "platform_if/resources/Resources.h"

namespace Norvale::Analytics {

std::string LoadAnalyticsConfig::Execute() const {
    auto text = Engine::Resources::LoadText(Path);
    if (!text) {
        throw AnalyticsConfigNotFoundException("Could not find the resource \"" +
                                               std::string(Path) + "\".");
    }
    return std::move(*text);
}

}  // namespace Norvale::Analytics

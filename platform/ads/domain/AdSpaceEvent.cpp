/*
 * Builds an event from a type or from a type's exact name, and tells whether its type is among a
 * given list. The name form resolves the text in the initializer list, so an unknown name throws
 * before an event exists.
 */
#include "platform/ads/domain/AdSpaceEvent.h"

#include "platform_if/runtime/Exceptions.h"

#include <algorithm>

namespace Norvale::XAds::Scripts {
namespace {

AdSpaceEventType Parse(std::string_view typeName) {
    if (const auto type = ParseAdSpaceEventType(typeName)) return *type;
    throw System::ArgumentException(
        "Requested value '" + std::string(typeName) + "' was not found.", "value");
}

}  // namespace

AdSpaceEvent::AdSpaceEvent(AdSpaceEventType type, std::string space)
    : type_(type), space_(std::move(space)) {}

AdSpaceEvent::AdSpaceEvent(std::string_view typeName, std::string space)
    : type_(Parse(typeName)), space_(std::move(space)) {}

bool AdSpaceEvent::Is(std::initializer_list<AdSpaceEventType> types) const {
    // An empty list finds nothing and gives false.
    return std::find(types.begin(), types.end(), type_) != types.end();
}

}  // namespace Norvale::XAds::Scripts

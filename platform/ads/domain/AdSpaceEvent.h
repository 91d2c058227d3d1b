#pragma once

#include "platform/ads/domain/AdSpaceEnums.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace Norvale::XAds::Scripts {

// One event of an advertisement space. Only the iOS spaces fill the space name.
class AdSpaceEvent {
  public:
    AdSpaceEvent(AdSpaceEventType type, std::string space);
    // `typeName` is the exact, case-sensitive name of an AdSpaceEventType member; any other text
    // throws System::ArgumentException.
    AdSpaceEvent(std::string_view typeName, std::string space);

    AdSpaceEventType GetType() const { return type_; }
    const std::string& GetSpace() const { return space_; }
    bool Is(std::initializer_list<AdSpaceEventType> types) const;

    bool operator==(const AdSpaceEvent&) const = default;

  private:
    AdSpaceEventType type_;
    std::string space_;
};

}  // namespace Norvale::XAds::Scripts

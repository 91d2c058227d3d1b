#pragma once
// Published each time a car is equipped; the dashboard repaints the player's car on it.

#include "core/json/JsonRecord.h"
#include "economy/customization/Core/Domain/CarId.h"

namespace Norvale::Features::Customization::Core::Domain {

struct UserCarEquippedEvent {
    static constexpr const char* Topic = "UserCarEquippedEvent";
    // The car just equipped.
    Domain::CarId CarId = Domain::CarId::Classic;
};
NORVALE_JSON_RECORD(UserCarEquippedEvent, CarId)

}  // namespace Norvale::Features::Customization::Core::Domain

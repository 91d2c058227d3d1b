#pragma once
// One stored garage entry: {"carId":"Rocket","carState":"PurchasedNotEquipped"}.

#include "core/json/JsonRecord.h"
#include "economy/customization/Core/Domain/PlayerCarState.h"

#include <string>

namespace Norvale::Features::Customization::Infrastructure {

struct CarDto {
    std::string CarId;
    std::string CarState;

    static CarDto From(const Core::Domain::PlayerCarState& car);
    // An unknown car reads as Classic; "Locked", "Unlocked" and "Equipped" are the states' old
    // names, and any other unknown state reads as LockedPurchasable.
    Core::Domain::PlayerCarState ToPlayerCarState() const;
};
NORVALE_JSON_RECORD(CarDto, CarId, CarState)

}  // namespace Norvale::Features::Customization::Infrastructure

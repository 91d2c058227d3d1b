#pragma once
// One car of the player's garage and whether it is owned or in use.

#include "economy/customization/Core/Domain/CarId.h"
#include "economy/customization/Core/Domain/CarPurchaseState.h"

#include <cstdint>
#include <string>

namespace Norvale::Features::Customization::Core::Domain {

class PlayerCarState {
  public:
    PlayerCarState(Domain::CarId carId, Domain::CarPurchaseState carPurchaseState)
        : carId_(carId), carPurchaseState_(carPurchaseState) {}

    Domain::CarId CarId() const { return carId_; }
    Domain::CarPurchaseState CarPurchaseState() const { return carPurchaseState_; }

    bool operator==(const PlayerCarState&) const = default;
    // (car × 397) xor state, wrapping on 32 bits.
    std::int32_t GetHashCode() const {
        return static_cast<std::int32_t>((static_cast<std::uint32_t>(carId_) * 397u) ^
                                         static_cast<std::uint32_t>(carPurchaseState_));
    }
    // "Car:Rocket-state:InUse"
    std::string ToString() const {
        return "Car:" + Domain::ToString(carId_) + "-state:" + Domain::ToString(carPurchaseState_);
    }

  private:
    Domain::CarId carId_;
    Domain::CarPurchaseState carPurchaseState_;
};

}  // namespace Norvale::Features::Customization::Core::Domain

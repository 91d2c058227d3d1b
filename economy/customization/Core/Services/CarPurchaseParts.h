#pragma once
// What the garage draw is made of: the purchase counter, the parts each car needs and the parts
// owned, the draw weights, and whether the player's league allows a car.

#include "economy/customization/Core/Domain/CarId.h"
#include "economy/customization/Core/Domain/PlayerCarState.h"

#include <cstdint>

namespace Norvale::Features::Customization::Core::Services {

class PurchasesTracker {
  public:
    virtual ~PurchasesTracker() = default;
    virtual std::int32_t GetTotalPurchases() = 0;
    virtual void IncreasePurchasesCounter() = 0;
};

class CarPartsConfigurations {
  public:
    virtual ~CarPartsConfigurations() = default;
    virtual std::int32_t GetTotalPartFor(Domain::CarId carId) const = 0;
};

class UserCarParts {
  public:
    virtual ~UserCarParts() = default;
    virtual std::int32_t GetPartsFor(Domain::CarId carId) = 0;
    virtual void SetPartsFor(Domain::CarId carId, std::int32_t parts) = 0;
};

class CarWeightConfiguration {
  public:
    virtual ~CarWeightConfiguration() = default;
    virtual std::int32_t CarWeight(Domain::CarId carId) const = 0;
};

class LeaguesCarChecker {
  public:
    virtual ~LeaguesCarChecker() = default;
    virtual bool IsAvailableForPlayerLeague(const Domain::PlayerCarState& car) = 0;
};

}  // namespace Norvale::Features::Customization::Core::Services

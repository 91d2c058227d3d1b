#pragma once
// Gives the player a car.

#include "economy/customization/Core/Domain/CarId.h"

namespace Norvale::Features::Customization::Core::Actions {

class UnlockCar {
  public:
    virtual ~UnlockCar() = default;
    virtual void Execute(Domain::CarId carId) = 0;
};

}  // namespace Norvale::Features::Customization::Core::Actions

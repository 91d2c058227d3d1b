#pragma once
// Makes a car the one in use.

#include "economy/customization/Core/Domain/CarId.h"

namespace Norvale::Features::Customization::Core::Actions {

class EquipCar {
  public:
    virtual ~EquipCar() = default;
    virtual void Execute(Domain::CarId carId) = 0;
};

}  // namespace Norvale::Features::Customization::Core::Actions

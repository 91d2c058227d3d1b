#pragma once
// Unlocks a car: its entry moves to the end of the list as owned (not in use). Unlocking the car
// in use therefore leaves no car in use until the next equip.

#include "app/di/Constructors.h"
#include "economy/customization/Core/Actions/UnlockCar.h"
#include "economy/customization/Core/Repositories/UserCarsRepository.h"

#include <memory>
#include <tuple>

namespace Norvale::Features::Customization::Core::Actions {

class UnlockUserCar final : public UnlockCar {
  public:
    using Constructors = std::tuple<Application::Ctor<Repositories::UserCarsRepository>>;
    explicit UnlockUserCar(std::shared_ptr<Repositories::UserCarsRepository> repository);

    void Execute(Domain::CarId carId) override;

  private:
    std::shared_ptr<Repositories::UserCarsRepository> repository_;
};

}  // namespace Norvale::Features::Customization::Core::Actions

#pragma once
// Equips a car: it becomes the one in use, the car that was in use becomes owned, the list keeps
// its order, and "UserCarEquippedEvent" announces the car. Ownership is the caller's check; a car
// without an entry leaves no car in use, and the event is published all the same.

#include "app/di/Constructors.h"
#include "app/shared/bus/ApplicationEventBus.h"
#include "economy/customization/Core/Actions/EquipCar.h"
#include "economy/customization/Core/Repositories/UserCarsRepository.h"

#include <memory>
#include <tuple>

namespace Norvale::Features::Customization::Core::Actions {

class EquipUserCar final : public EquipCar {
  public:
    using Constructors = std::tuple<
        Application::Ctor<Repositories::UserCarsRepository, Application::ApplicationEventBus>>;
    EquipUserCar(std::shared_ptr<Repositories::UserCarsRepository> repository,
                 std::shared_ptr<Application::ApplicationEventBus> eventBus);

    void Execute(Domain::CarId carId) override;

  private:
    std::shared_ptr<Repositories::UserCarsRepository> repository_;
    std::shared_ptr<Application::ApplicationEventBus> eventBus_;
};

}  // namespace Norvale::Features::Customization::Core::Actions

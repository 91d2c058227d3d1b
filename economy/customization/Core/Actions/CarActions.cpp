/*
 * Changes the stored garage list: each action reads the list, edits its local copy and hands the
 * whole list back to the repository. Equipping then also publishes an event, while unlocking
 * publishes none.
 */
#include "economy/customization/Core/Actions/EquipUserCar.h"
#include "economy/customization/Core/Actions/UnlockUserCar.h"
#include "economy/customization/Core/Domain/UserCarEquippedEvent.h"

#include <algorithm>
#include <utility>

namespace Norvale::Features::Customization::Core::Actions {

using Domain::CarPurchaseState;
using Domain::PlayerCarState;

EquipUserCar::EquipUserCar(std::shared_ptr<Repositories::UserCarsRepository> repository,
                           std::shared_ptr<Application::ApplicationEventBus> eventBus)
    : repository_(std::move(repository)), eventBus_(std::move(eventBus)) {}

void EquipUserCar::Execute(Domain::CarId carId) {
    auto cars = repository_->GetUserCars();
    for (auto& car : cars) {
        // The requested car is tested first, so equipping the car already in use keeps it InUse
        // instead of demoting it in the next branch.
        if (car.CarId() == carId) {
            car = PlayerCarState(car.CarId(), CarPurchaseState::InUse);
        } else if (car.CarPurchaseState() == CarPurchaseState::InUse) {
            car = PlayerCarState(car.CarId(), CarPurchaseState::PurchasedNotEquipped);
        }
    }
    repository_->SetUserCars(cars);
    // Published after the list is stored, so a handler that reads the garage finds the new state.
    eventBus_->Publish(Domain::UserCarEquippedEvent{carId});
}

UnlockUserCar::UnlockUserCar(std::shared_ptr<Repositories::UserCarsRepository> repository)
    : repository_(std::move(repository)) {}

void UnlockUserCar::Execute(Domain::CarId carId) {
    auto cars = repository_->GetUserCars();
    const auto first = std::find_if(cars.begin(), cars.end(), [carId](const PlayerCarState& car) {
        return car.CarId() == carId;
    });
    // A car without an entry skips the erase and is just appended.
    if (first != cars.end()) cars.erase(first);
    cars.emplace_back(carId, CarPurchaseState::PurchasedNotEquipped);
    repository_->SetUserCars(cars);
}

}  // namespace Norvale::Features::Customization::Core::Actions

/*
 * Picks one car from the garage list by searching it for one purchase state after another, so the
 * state outranks the position in the list.
 */
#include "economy/customization/Core/Actions/GetUserCar.h"

#include <algorithm>
#include <utility>

namespace Norvale::Features::Customization::Core::Actions {

using Domain::CarPurchaseState;
using Domain::PlayerCarState;

GetUserCar::GetUserCar(std::shared_ptr<Repositories::UserCarsRepository> repository)
    : repository_(std::move(repository)) {}

Domain::CarId GetUserCar::Execute() {
    return Choose(repository_->GetUserCars());
}

Domain::CarId GetUserCar::Choose(const std::vector<PlayerCarState>& cars) {
    // Finds the first car in the given state, or the end iterator when there is none.
    const auto firstIn = [&cars](CarPurchaseState state) {
        return std::find_if(cars.begin(), cars.end(), [state](const PlayerCarState& car) {
            return car.CarPurchaseState() == state;
        });
    };
    if (const auto inUse = firstIn(CarPurchaseState::InUse); inUse != cars.end()) {
        return inUse->CarId();
    }
    if (const auto owned = firstIn(CarPurchaseState::PurchasedNotEquipped); owned != cars.end()) {
        return owned->CarId();
    }
    // Reached when the list is empty or holds only locked cars.
    return Domain::CarId::Classic;
}

}  // namespace Norvale::Features::Customization::Core::Actions

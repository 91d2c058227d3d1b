#pragma once
// The player's garage as an ordered list of cars and their states, kept on the device.

#include "economy/customization/Core/Domain/CarId.h"
#include "economy/customization/Core/Domain/PlayerCarState.h"

#include <vector>

namespace Norvale::Features::Customization::Core::Repositories {

class UserCarsRepository {
  public:
    virtual ~UserCarsRepository() = default;

    // A new list read from storage on every call; empty when nothing is stored.
    virtual std::vector<Domain::PlayerCarState> GetUserCars() = 0;
    // Replaces the stored list.
    virtual void SetUserCars(const std::vector<Domain::PlayerCarState>& cars) = 0;
    // Appends each configured car the stored list lacks, in the order given: the default car in
    // use, the others locked. Stores the list also when nothing was added.
    virtual void Initialize(const std::vector<Domain::CarId>& carIdsInConfig,
                            Domain::CarId defaultCarId) = 0;
};

}  // namespace Norvale::Features::Customization::Core::Repositories

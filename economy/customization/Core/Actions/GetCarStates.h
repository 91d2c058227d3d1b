/*
 * Hands out the garage list straight from the repository, without filtering it or keeping a copy
 * between calls.
 */
#pragma once
// The player's garage as stored, in list order.

#include "app/di/Constructors.h"
#include "economy/customization/Core/Repositories/UserCarsRepository.h"

#include <memory>
#include <tuple>
#include <utility>
#include <vector>

namespace Norvale::Features::Customization::Core::Actions {

class GetCarStates {
  public:
    using Constructors = std::tuple<Application::Ctor<Repositories::UserCarsRepository>>;
    explicit GetCarStates(std::shared_ptr<Repositories::UserCarsRepository> repository)
        : repository_(std::move(repository)) {}

    // Each call reads again, so a car equipped or unlocked since the last call shows its new
    // state.
    std::vector<Domain::PlayerCarState> Execute() { return repository_->GetUserCars(); }

  private:
    std::shared_ptr<Repositories::UserCarsRepository> repository_;
};

}  // namespace Norvale::Features::Customization::Core::Actions

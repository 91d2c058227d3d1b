#pragma once
// The car the player races with: the first car in use, else the first owned car, else Classic.
// It runs for every racer and every analytics event, so it reads the list once and allocates
// nothing beyond that read.

#include "app/di/Constructors.h"
#include "economy/customization/Core/Repositories/UserCarsRepository.h"

#include <memory>
#include <tuple>
#include <vector>

namespace Norvale::Features::Customization::Core::Actions {

class GetUserCar {
  public:
    using Constructors = std::tuple<Application::Ctor<Repositories::UserCarsRepository>>;
    explicit GetUserCar(std::shared_ptr<Repositories::UserCarsRepository> repository);

    Domain::CarId Execute();
    // The same rule over a list already read.
    static Domain::CarId Choose(const std::vector<Domain::PlayerCarState>& cars);

  private:
    std::shared_ptr<Repositories::UserCarsRepository> repository_;
};

}  // namespace Norvale::Features::Customization::Core::Actions

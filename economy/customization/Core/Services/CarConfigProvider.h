#pragma once
// Cars' configurations by id.

#include "core/maybe/Maybe.h"
#include "economy/customization/Core/Domain/CarConfig.h"

#include <memory>

namespace Norvale::Features::Customization::Core::Services {

class CarConfigProvider {
  public:
    virtual ~CarConfigProvider() = default;

    // Nothing for a car without a configuration (a stored car that is no longer configured):
    // callers skip such a car.
    virtual Functional::Maybe::Maybe<std::shared_ptr<const Domain::CarConfig>> GetCarConfig(
        Domain::CarId carId) const = 0;
};

}  // namespace Norvale::Features::Customization::Core::Services

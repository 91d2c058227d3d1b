#pragma once
// The garage in the device-wide store under "VantaUserCarsRepository", as a compact JSON array of
// car records in list order. Nothing is cached: every read parses the stored text again and every
// change rewrites it whole. A stored text that is not such an array is logged and read as an empty
// list, so start-up's `Initialize` rebuilds it as on a fresh installation.

#include "app/di/Constructors.h"
#include "app/shared/storage/LocalStorage.h"
#include "economy/customization/Core/Repositories/UserCarsRepository.h"

#include <memory>
#include <tuple>

namespace Norvale::Features::Customization::Infrastructure {

class VantaUserCarsRepository final : public Core::Repositories::UserCarsRepository {
  public:
    static constexpr const char* Key = "VantaUserCarsRepository";

    using Constructors = std::tuple<Application::Ctor<Application::LocalStorage>>;
    explicit VantaUserCarsRepository(std::shared_ptr<Application::LocalStorage> storage);

    std::vector<Core::Domain::PlayerCarState> GetUserCars() override;
    void SetUserCars(const std::vector<Core::Domain::PlayerCarState>& cars) override;
    void Initialize(const std::vector<Core::Domain::CarId>& carIdsInConfig,
                    Core::Domain::CarId defaultCarId) override;

  private:
    std::shared_ptr<Application::LocalStorage> storage_;
};

}  // namespace Norvale::Features::Customization::Infrastructure

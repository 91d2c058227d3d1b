#pragma once
// Every configured car and the default car of a new player: an editor-made asset, loaded from
// "Customization/VantaCarConfigs". Start-up registers it under its own type and as the one
// `CarConfigProvider`, and builds `CustomizationModule` with it:
//
//   auto cars = VantaCarConfigs::Load();
//   DependencyManager::RegisterInstance<VantaCarConfigs>(cars);
//   DependencyManager::RegisterUniqueInstance<CarConfigProvider, VantaCarConfigs>(cars);
//
// It also decides which car and body colour each racer shows: the local player the car in use,
// an opponent a car drawn by its user id over the draw weights of the looking player's league,
// so a racer looks the same on every screen. Lookups scan the cars in asset order; nothing is
// cached. Main thread only.

#include "app/shared/values/User.h"
#include "economy/customization/Core/Services/CarConfigProvider.h"
#include "economy/customization/Infrastructure/CarConfigAsset.h"
#include "platform_if/scene/Color.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace Norvale::Features::Customization::Infrastructure {

class VantaCarConfigs final : public Core::Services::CarConfigProvider {
  public:
    static constexpr const char* ResourceName = "Customization/VantaCarConfigs";

    // Throws ArgumentException for an empty car list: every racer needs a car.
    VantaCarConfigs(Core::Domain::CarId userDefaultCar,
                    std::vector<std::shared_ptr<const CarConfigAsset>> carsConfigurationsAssets);

    // The asset {"userDefaultCar": name, "carsConfigurationsAssets": [cars...]}. Throws
    // InvalidOperationException when there is no such resource and System::FormatException,
    // naming it, when it does not read as a car list with at least one car.
    static std::shared_ptr<VantaCarConfigs> Load(std::string_view resourceName = ResourceName);

    // The first car in asset order with that id.
    Functional::Maybe::Maybe<std::shared_ptr<const Core::Domain::CarConfig>> GetCarConfig(
        Core::Domain::CarId carId) const override;
    const std::vector<std::shared_ptr<const Core::Domain::CarConfig>>& CarConfigs() const {
        return carConfigs_;
    }
    // Every car's id in asset order, duplicates kept.
    std::vector<Core::Domain::CarId> GetAllCarIds() const;
    Core::Domain::CarId GetDefaultCarId() const { return userDefaultCar_; }

    // The template to instantiate for a racer. Reads the local player's id and league from the
    // registry's `UserIdProvider` and `LeaguesService` on every call.
    const Core::Domain::CarViewTemplate& GetCarPrefabForUser(const Application::User& user) const;
    // The racer's body colour: its user id picks among the template's colours; white when the
    // template has none.
    Scene::Color GetCarColorForUser(const Application::User& user) const;

    // The first car with the default id, else the first car.
    const CarConfigAsset& GetDefaultCar() const;
    // The car in use, else the default car.
    const Core::Domain::CarViewTemplate& GetCarForPlayer() const;
    // The weighted pick over the cars with a positive chance in `userLeague`, its draw answered
    // by the user id (a non-negative remainder, also for negative ids); the default car when no
    // car has a chance there.
    const Core::Domain::CarViewTemplate& GetCarForOpponent(
        const Application::User& user, Leagues::Core::Domain::LeagueId userLeague) const;
    // The car's first weight for that league; 1 when it has none.
    static std::int32_t OpponentChanceToOwn(const Core::Domain::CarConfig& carConfig,
                                            Leagues::Core::Domain::LeagueId userLeague);

  private:
    const CarConfigAsset* Find(Core::Domain::CarId carId) const;

    Core::Domain::CarId userDefaultCar_;
    std::vector<std::shared_ptr<const CarConfigAsset>> carsConfigurationsAssets_;
    std::vector<std::shared_ptr<const Core::Domain::CarConfig>> carConfigs_;
};

}  // namespace Norvale::Features::Customization::Infrastructure

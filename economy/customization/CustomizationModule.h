#pragma once
// The garage at start-up: the stored car list, its actions and the match counter. It completes
// the stored list with every configured car before navigation starts, then starts counting races.
//
// - A car configuration's `CarView()` is a `CarViewTemplate`: the template name to instantiate and
//   its `BodyColors` (`ColorsList`). `GetCarPrefabForUser(user)` / `GetCarColorForUser(user)` are
//   the only way to pick a racer's car and colour: they read the local player's id and the
//   `LeaguesService` from the registry, so both must be registered.
// - The garage list is device-wide ("VantaUserCarsRepository"), parsed again on every read: read it
//   through `GetCarStates`, `GetUserCar`, `EquipCar`, `UnlockCar`; an unreadable stored text is
//   logged and read as empty, so start-up's `Initialize` rebuilds it. Equipping publishes
//   `UserCarEquippedEvent`. `MatchesCounterService` counts "GameEndedEvent" per user
//   ("TotalMatchesPlayed") and per run (`matchesCountInSession`).

#include "app/di/GameModule.h"
#include "economy/customization/Infrastructure/VantaCarConfigs.h"

#include <memory>

namespace Norvale::Features::Customization {

class CustomizationModule final : public Application::GameModule {
  public:
    explicit CustomizationModule(std::shared_ptr<Infrastructure::VantaCarConfigs> carConfigs);

    void Initialize() override;

  private:
    std::shared_ptr<Infrastructure::VantaCarConfigs> carConfigs_;
};

}  // namespace Norvale::Features::Customization

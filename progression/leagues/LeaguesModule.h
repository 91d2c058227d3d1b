#pragma once
// The leagues feature at start-up: the stored current league and the ladder service over the
// league table, which start-up registers as `LeaguesConfigsProvider` before any module.
//
// - Namespaces follow the usual layers: `Norvale::Features::Leagues::{Core::Domain, Core::Services,
//   Core::Repositories, Infrastructure}` and `Norvale::Features::Customization::{Core::Domain,
//   Core::Actions, Core::Services, Core::Repositories, Infrastructure}`; the modules
//   (`LeaguesModule`, `CustomizationModule`) sit at each feature's root.
// - Editor-made assets are JSON under `assets/`, loaded by name with the type's `Load()` (missing:
//   `InvalidOperationException`; malformed: `System::FormatException` naming the asset).
//   Enumerations are written by name ("Wood2", "Rocket"), colours as "#RRGGBB" or "#RRGGBBAA",
//   pictures and templates as resource or template names. Start-up registers them before any
//   module:
//     auto leagues = VantaLeaguesConfigs::Load();          // "Leagues/VantaLeaguesConfigs"
//     DependencyManager::RegisterInstance(leagues);
//     DependencyManager::RegisterUniqueInstance<LeaguesConfigsProvider>(leagues);
//     auto cars = VantaCarConfigs::Load();                 // "Customization/VantaCarConfigs"
//     DependencyManager::RegisterInstance(cars);
//     DependencyManager::RegisterUniqueInstance<CarConfigProvider>(cars);
//     // "Customization/VantaCharacterPrefabs"
//     DependencyManager::RegisterInstance(VantaCharacterPrefabs::Load());
//     modules.push_back(std::make_shared<CustomizationModule>(cars));
//   `Utils::AssetFields` (`app/shared/utils/AssetFields.h`) reads such members in a `from_json`
//   (`EnumAt`, `ColorAt`, range-checked `At<std::int32_t>`, `RequireObject`, `Reject`), and
//   `Utils::EnumNames` names and parses an enumeration that runs from 0 without gaps.
// - `LeaguesService` (resolved from the registry once `LeaguesModule` ran) caches the current
//   league on first use; moves go through `ShiftCurrentLeague` / `EndSeason`, which store and
//   publish `OnLeagueChangeEvent` ("OnLeagueChangeEvent", payload `NewLeague`). `UserCanAccess(id)`
//   is true for any id the table lacks.
// - Tests: `testing/FeatureStorageFixture.h` gives a fixture with a scratch preferences store, the
//   bus, both storages, a `StoredAccount` (id 42 unless the test sets `account_->id`) and
//   `RegisterLeagueTable()`. Tests that load the shipped assets run from the build directory, as
//   CTest runs them.

#include "app/di/GameModule.h"

namespace Norvale::Features::Leagues {

class LeaguesModule final : public Application::GameModule {
  public:
    // Throws "value is not present" when the league table has no Wood entry.
    void Initialize() override;
};

}  // namespace Norvale::Features::Leagues

#pragma once
// The league table, an editor-made asset: its entries run from the lowest league to the highest,
// and a league's level is its index. Start-up loads it from "Leagues/VantaLeaguesConfigs" and
// registers it under its own type and as the one `LeaguesConfigsProvider`:
//
//   auto leagues = VantaLeaguesConfigs::Load();
//   DependencyManager::RegisterInstance<VantaLeaguesConfigs>(leagues);
//   DependencyManager::RegisterUniqueInstance<LeaguesConfigsProvider,
//   VantaLeaguesConfigs>(leagues);

#include "progression/leagues/Core/Domain/LeagueOffset.h"
#include "progression/leagues/Core/Services/LeaguesConfigsProvider.h"
#include "progression/leagues/Infrastructure/VantaLeagueConfig.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Norvale::Features::Leagues::Infrastructure {

class VantaLeaguesConfigs final : public Core::Services::LeaguesConfigsProvider {
  public:
    static constexpr const char* ResourceName = "Leagues/VantaLeaguesConfigs";

    explicit VantaLeaguesConfigs(std::vector<VantaLeagueConfig> leagues);

    // The asset {"leagues": [entries...]}. Throws InvalidOperationException when there is no such
    // resource and System::FormatException, naming it, when it does not read as a league table.
    static std::shared_ptr<VantaLeaguesConfigs> Load(std::string_view resourceName = ResourceName);

    std::vector<Core::Domain::League> GetLeagues() const override;
    Core::Domain::League GetLeague(Core::Domain::LeagueId id) const override;

    const std::vector<VantaLeagueConfig>& GetLeaguesConfigs() const { return leagues_; }
    // The first entry with that id.
    Functional::Maybe::Maybe<VantaLeagueConfig> GetLeagueConfig(Core::Domain::LeagueId id) const;
    // The league `offset` steps from `id` along the table; None for None, past either end, or for
    // an id the table lacks.
    Core::Domain::LeagueId ApplyOffset(Core::Domain::LeagueId id,
                                       Core::Domain::LeagueOffset offset) const;

  private:
    std::vector<VantaLeagueConfig> leagues_;
};

}  // namespace Norvale::Features::Leagues::Infrastructure

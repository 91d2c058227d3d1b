/*
 * Sets up the leagues feature: binds the repository, takes the ladder and its default from the
 * league table and registers one finished service. The table and the event bus must be registered
 * beforehand, because both are resolved here at once.
 */
#include "progression/leagues/LeaguesModule.h"

#include "app/di/DependencyManager.h"
#include "app/shared/bus/ApplicationEventBus.h"
#include "progression/leagues/Core/Services/LeaguesConfigsProvider.h"
#include "progression/leagues/Core/Services/LeaguesService.h"
#include "progression/leagues/Infrastructure/LocalLeagueRepository.h"

#include <memory>

namespace Norvale::Features::Leagues {

using Application::DependencyManager;

void LeaguesModule::Initialize() {
    DependencyManager::Register<Core::Repositories::LeagueRepository,
                                Infrastructure::LocalLeagueRepository>();
    const auto configs = DependencyManager::Resolve<Core::Services::LeaguesConfigsProvider>();
    auto leagues = configs->GetLeagues();
    // This copy has level 0, which matches Wood's level in the ladder as long as Wood is the first
    // entry.
    const auto defaultLeague = configs->GetLeague(Core::Domain::LeagueId::Wood);
    auto repository = DependencyManager::Resolve<Core::Repositories::LeagueRepository>();
    auto eventBus = DependencyManager::Resolve<Application::ApplicationEventBus>();
    DependencyManager::RegisterInstance<Core::Services::LeaguesService>(
        std::make_shared<Core::Services::LeaguesService>(std::move(repository), std::move(leagues),
                                                         defaultLeague, std::move(eventBus)));
}

}  // namespace Norvale::Features::Leagues

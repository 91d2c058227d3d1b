/*
 * Binds the daily bonus's types in the dependency container and then starts the race counter, the
 * one service it resolves itself. The coin, car, booster and metrics services that the rewards
 * need are not registered here and have to come from their own features.
 */
#include "economy/dailybonus/DailyBonusModule.h"

#include "app/di/DependencyManager.h"
#include "economy/dailybonus/Core/Services/DailyBonusMatchesCounterService.h"
#include "economy/dailybonus/Core/Services/DayRewardsProvider.h"
#include "economy/dailybonus/Infrastructure/LocalDailyBonusRepository.h"
#include "economy/dailybonus/Infrastructure/VantaDailyBonus.h"

namespace Norvale::Features::DailyBonus {

void DailyBonusModule::Initialize() {
    using Application::DependencyManager;
    DependencyManager::Register<Boosters::Core::Services::DayRewardsProvider>();
    DependencyManager::Register<Core::Repositories::DailyBonusRepository,
                                Infrastructure::LocalDailyBonusRepository>();
    DependencyManager::Register<Core::Actions::GetDailyBonus, Infrastructure::VantaGetDailyBonus>();
    DependencyManager::Register<Core::Actions::ClaimDailyBonus,
                                Infrastructure::VantaClaimDailyBonus>();
    DependencyManager::Register<Core::Services::DailyBonusMatchesCounterService>();
    // Has to follow the counter's registration. Starting it here, not on first use, also counts
    // the races that end before anybody asks for the number.
    DependencyManager::Resolve<Core::Services::DailyBonusMatchesCounterService>()->Start();
}

}  // namespace Norvale::Features::DailyBonus

/*
 * Binds the booster actions and their gateway into the shared dependency container, so that
 * callers resolve them by type.
 */
#include "game/boosters/BoosterModule.h"

#include "app/di/DependencyManager.h"
#include "game/boosters/Core/Actions/ClaimBoost.h"
#include "game/boosters/Core/Actions/DepositBoosters.h"
#include "game/boosters/Core/Actions/GetBoosterInfo.h"
#include "game/boosters/Infrastructure/HttpBoosterGateway.h"

namespace Norvale::Features::Boosters {

void BoosterModule::Initialize() {
    using Application::DependencyManager;
    // Keyed by the interface: resolving BoosterGateway gives the HTTP implementation, while the
    // actions below are keyed by their own types.
    DependencyManager::Register<Core::Services::BoosterGateway,
                                Infrastructure::HttpBoosterGateway>();
    DependencyManager::Register<Core::Actions::ClaimBoost>();
    DependencyManager::Register<Core::Actions::GetBoosterInfo>();
    DependencyManager::Register<Core::Actions::DepositBoosters>();
}

}  // namespace Norvale::Features::Boosters

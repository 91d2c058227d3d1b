/*
 * Binds the missions interfaces to their implementations in the dependency registry, adds the
 * actions and the event handler, then starts the handler listening. Registration comes first
 * because the last step resolves the handler from that same registry.
 */
#include "progression/missions/MissionsModule.h"

#include "app/di/DependencyManager.h"
#include "progression/missions/Core/Actions/MissionActions.h"
#include "progression/missions/Infrastructure/MissionsEventHandler.h"
#include "progression/missions/Infrastructure/PlatformMissionsService.h"
#include "progression/missions/Infrastructure/VantaMissionRepository.h"

namespace Norvale::Features::Missions {

using Application::DependencyManager;

void MissionsModule::Initialize() {
    DependencyManager::Register<Core::Repositories::MissionRepository,
                                Infrastructure::VantaMissionRepository>();
    DependencyManager::Register<Core::Services::MissionsService,
                                Infrastructure::PlatformMissionsService>();
    DependencyManager::Register<Core::Actions::GetMissionStatus>();
    DependencyManager::Register<Core::Actions::IncreaseMissionProgress>();
    DependencyManager::Register<Core::Actions::ClaimMissionReward>();
    DependencyManager::Register<Infrastructure::MissionsEventHandler>();
    ListenEvents();
}

void MissionsModule::ListenEvents() {
    // The handler is asked for at startup because no other code in this module would resolve it
    // and set it listening.
    DependencyManager::Resolve<Infrastructure::MissionsEventHandler>()->StartListening();
}

}  // namespace Norvale::Features::Missions

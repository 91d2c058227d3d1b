/*
 * Binds four dashboard interfaces to their implementations by type alone, so nothing is
 * constructed in Initialize, which has to run before the first of them is resolved.
 */
#include "game/dashboard/DashboardModule.h"

#include "app/di/DependencyManager.h"
#include "game/dashboard/GameDashboardServices.h"

namespace Norvale::Features::Dashboard {

void DashboardModule::Initialize() {
    using Application::DependencyManager;
    DependencyManager::Register<LivesGate, ConsumeAndPlayGate>();
    DependencyManager::Register<RoomJoiner, JoinRoomJoiner>();
    DependencyManager::Register<DashboardBanner, AdsDashboardBanner>();
    DependencyManager::Register<MatchesCount, CounterMatchesCount>();
}

}  // namespace Norvale::Features::Dashboard

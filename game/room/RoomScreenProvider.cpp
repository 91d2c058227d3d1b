/*
 * Gets the waiting-room view from the shared view cache and builds its presenter from services
 * resolved at the moment of the call.
 */
#include "game/room/RoomScreenProvider.h"

#include "app/di/DependencyManager.h"
#include "app/shared/ui/views/ViewProvider.h"
#include "game/room/VantaRoomScreen.h"

namespace Norvale::Features::Room::RoomScreenProvider {

using Application::DependencyManager;

std::shared_ptr<::ViewNavigator::Infrastructure::Behaviours::VantaView> View() {
    return Application::SharedUI::ViewProvider::GetOrInstantiate<VantaRoomScreen>(ViewId);
}

// The caller owns the result and must destroy it before `screen`, which the presenter holds by
// reference; the services have to be registered before this call.
std::unique_ptr<RoomScreenPresenter> Presenter(RoomScreen& screen) {
    return std::make_unique<RoomScreenPresenter>(
        screen, DependencyManager::Resolve<Application::ApplicationEventBus>(),
        DependencyManager::Resolve<Application::UserProvider>(),
        DependencyManager::Resolve<Metrics::MetricsService>(),
        DependencyManager::Resolve<Gameplay::Core::Services::GameplayService>(),
        DependencyManager::Resolve<Application::DelayedExecutor>());
}

}  // namespace Norvale::Features::Room::RoomScreenProvider

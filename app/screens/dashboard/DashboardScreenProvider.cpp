/*
 * Supplies the dashboard's view from the shared view provider under ViewId, and its presenter from
 * whatever the registry holds when it is asked for.
 */
#include "app/screens/dashboard/DashboardScreenProvider.h"

#include "app/di/DependencyManager.h"
#include "app/shared/ui/views/ViewProvider.h"

namespace Norvale::Features::Dashboard::DashboardScreenProvider {

using Application::DependencyManager;

std::shared_ptr<::ViewNavigator::Infrastructure::Behaviours::VantaView> View() {
    return Application::SharedUI::ViewProvider::GetOrInstantiate<
        ::ViewNavigator::Infrastructure::Behaviours::VantaView>(ViewId);
}

// Each call makes a new presenter that subscribes to the screen at once, so a second one on the
// same screen would present everything twice. It must be held by a shared_ptr, because a play
// takes a weak pointer to it.
std::shared_ptr<DashboardScreenPresenter> Presenter(DashboardScreen& screen) {
    return std::make_shared<DashboardScreenPresenter>(
        screen, DependencyManager::Resolve<Application::ApplicationEventBus>(),
        DependencyManager::Resolve<RoomJoiner>(),
        DependencyManager::Resolve<Application::UserProvider>(),
        DependencyManager::Resolve<DashboardBanner>(),
        DependencyManager::Resolve<Application::SharedUI::LoaderView>(),
        DependencyManager::Resolve<Metrics::MetricsService>(),
        DependencyManager::Resolve<LivesGate>(), DependencyManager::Resolve<MatchesCount>());
}

}  // namespace Norvale::Features::Dashboard::DashboardScreenProvider

/*
 * Fetches the home view by its id and builds presenters with the event bus from the container.
 */
#include "app/screens/home/HomeScreenProvider.h"

#include "app/di/DependencyManager.h"
#include "app/shared/ui/views/ViewProvider.h"

namespace Norvale::Features::Home::HomeScreenProvider {

std::shared_ptr<::ViewNavigator::Domain::TabBar> View() {
    return Application::SharedUI::ViewProvider::GetOrInstantiate<::ViewNavigator::Domain::TabBar>(
        ViewId);
}

// Each call makes a new presenter, which the caller owns; View hands out a cached object.
std::unique_ptr<HomeScreenPresenter> Presenter(HomeScreen& homeScreen) {
    return std::make_unique<HomeScreenPresenter>(
        homeScreen, Application::DependencyManager::Resolve<Application::ApplicationEventBus>());
}

}  // namespace Norvale::Features::Home::HomeScreenProvider

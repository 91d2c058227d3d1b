/*
 * Joins the race screen to the application's shared services: one function hands out the cached
 * view, and the other builds the presenter that the view asks for when it wakes. The services must
 * therefore be registered before the screen is first made.
 */
#include "game/race/Providers/GameplayScreenProvider.h"

#include "app/di/DependencyManager.h"
#include "app/shared/ui/views/ViewProvider.h"

#include <utility>

namespace Norvale::Features::Gameplay::Providers::GameplayScreenProvider {

std::shared_ptr<VantaDelivery::VantaGameplayScreen> View() {
    return Application::SharedUI::ViewProvider::GetOrInstantiate<
        VantaDelivery::VantaGameplayScreen>(VantaDelivery::VantaGameplayScreen::ViewId);
}

std::shared_ptr<Presentation::GameplayScreenPresenter> Presenter(
    Presentation::GameplayScreen& screen) {
    using Application::DependencyManager;
    // Separate statements fix the order of resolution, which the arguments of a single call would
    // leave open.
    auto eventBus = DependencyManager::Resolve<Application::ApplicationEventBus>();
    auto delayedExecutor = DependencyManager::Resolve<Application::DelayedExecutor>();
    auto navigator = DependencyManager::Resolve<Package::ViewNavigator::Domain::Navigator>();
    auto rateConditions = DependencyManager::Resolve<Rater::RateConditionsService>();
    auto userProvider = DependencyManager::Resolve<Application::UserProvider>();
    // The local pointers are moved in, so this function keeps no share in the services.
    return Presentation::GameplayScreenPresenter::Create(
        screen, std::move(eventBus), std::move(delayedExecutor), std::move(navigator),
        std::move(rateConditions), std::move(userProvider));
}

}  // namespace Norvale::Features::Gameplay::Providers::GameplayScreenProvider

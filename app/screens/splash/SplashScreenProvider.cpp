/*
 * Makes the two halves of the splash: one function instantiates the screen through the view
 * provider, the other binds a presenter to a given screen. The presenter's six services are looked
 * up at the moment of the call, so they have to be registered before a splash loads.
 */
#include "app/screens/splash/SplashScreenProvider.h"

#include "app/di/DependencyManager.h"
#include "app/shared/ui/views/ViewProvider.h"

namespace Norvale::Features::Splash::SplashScreenProvider {

using Application::DependencyManager;

std::shared_ptr<VantaSplashScreen> View() {
    return Application::SharedUI::ViewProvider::InstantiateView<VantaSplashScreen>(ViewId);
}

std::shared_ptr<SplashScreenPresenter> Presenter(SplashScreen& screen) {
    return std::make_shared<SplashScreenPresenter>(
        screen, DependencyManager::Resolve<Authenticate>(),
        DependencyManager::Resolve<Application::SynchronizeServerClock>(),
        DependencyManager::Resolve<FeatureChecker::Domain::FeatureService>(),
        DependencyManager::Resolve<FeatureChecker::Domain::ABTestingService>(),
        DependencyManager::Resolve<Application::ApplicationEventBus>(),
        DependencyManager::Resolve<Application::Errors::ErrorReporter>());
}

}  // namespace Norvale::Features::Splash::SplashScreenProvider

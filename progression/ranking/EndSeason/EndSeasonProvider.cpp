/*
 * Joins the popup to the rest of the app: View finds or makes the scene object, and Presenter
 * gathers the services for the screen that asks. The screen calls Presenter while it wakes, so the
 * registrations must be in place by then.
 */
#include "progression/ranking/EndSeason/EndSeasonProvider.h"

#include "app/di/DependencyManager.h"
#include "app/shared/ui/views/ViewProvider.h"
#include "platform_if/scene/World.h"
#include "toolkit/navigator/ViewSettingsProvider.h"

namespace Norvale::Features::EndSeason::EndSeasonProvider {

std::shared_ptr<::ViewNavigator::Infrastructure::Behaviours::VantaView> View() {
    const auto viewTemplate =
        ::ViewNavigator::Infrastructure::Services::ViewSettingsProvider::GetViewTemplate(ViewId);
    // Both checks come before GetOrInstantiate, so it is not asked for a view that has no template
    // to be built from.
    if (viewTemplate.IsNothing() || !Scene::World::Current().HasTemplate(viewTemplate.Value())) {
        return nullptr;
    }
    return Application::SharedUI::ViewProvider::GetOrInstantiate<
        ::ViewNavigator::Infrastructure::Behaviours::VantaView>(ViewId);
}

std::unique_ptr<Presentation::EndSeasonPresenter> Presenter(Presentation::EndSeasonScreen& screen) {
    using Application::DependencyManager;
    // The feature check goes in by reference and is read only inside the constructor, so the
    // presenter keeps no link to it.
    return std::make_unique<Presentation::EndSeasonPresenter>(
        screen, DependencyManager::Resolve<Ranking::Core::Actions::GetSeasonalRanking>(),
        DependencyManager::Resolve<Ranking::Core::Actions::ClaimReward>(),
        DependencyManager::Resolve<Application::SharedUI::LoaderView>(),
        DependencyManager::Resolve<Application::UserIdProvider>(),
        DependencyManager::Resolve<Metrics::MetricsService>(),
        DependencyManager::Resolve<Ads::BannerService>(),
        DependencyManager::Resolve<Leagues::Core::Services::LeaguesService>(),
        *DependencyManager::Resolve<FeatureChecker::Domain::FeatureCheck>());
}

}  // namespace Norvale::Features::EndSeason::EndSeasonProvider

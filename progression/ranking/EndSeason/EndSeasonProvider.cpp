#include "progression/ranking/EndSeason/EndSeasonProvider.h"

#include "app/shared/ui/views/ViewProvider.h"
#include "platform_if/scene/World.h"
#include "toolkit/navigator/ViewSettingsProvider.h"

namespace Norvale::Features::EndSeason::EndSeasonProvider {

std::shared_ptr<::ViewNavigator::Infrastructure::Behaviours::VantaView> View() {
    const auto viewTemplate =
        ::ViewNavigator::Infrastructure::Services::ViewSettingsProvider::GetViewTemplate(ViewId);
    if (viewTemplate.IsNothing() || !Scene::World::Current().HasTemplate(viewTemplate.Value())) {
        return nullptr;
    }
    return Application::SharedUI::ViewProvider::GetOrInstantiate<
        ::ViewNavigator::Infrastructure::Behaviours::VantaView>(ViewId);
}

}  // namespace Norvale::Features::EndSeason::EndSeasonProvider

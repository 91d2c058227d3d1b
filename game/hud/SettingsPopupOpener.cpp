/*
 * Looks up the navigator in the registry and pushes the settings popup on it as an overlay; the
 * lookup and the transition are made anew on each call, so nothing is kept between calls.
 */
#include "game/hud/SettingsPopupOpener.h"

#include "app/di/DependencyManager.h"
#include "app/features/settings/SettingsPopupProvider.h"
#include "app/shared/ui/popups/PopUpsTransition.h"
#include "toolkit/navigator/Navigator.h"

namespace Norvale::Gameplay::Hud {

namespace {
constexpr float PopupTransitionSeconds = 0.3f;
}

void PushSettingsPopup() {
    using Application::DependencyManager;
    DependencyManager::Resolve<Package::ViewNavigator::Domain::Navigator>()->PushOverlayView(
        Features::Settings::SettingsPopupProvider::View(),
        std::make_shared<Application::SharedUI::PopUpsTransition>(PopupTransitionSeconds));
}

}  // namespace Norvale::Gameplay::Hud

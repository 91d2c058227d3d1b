/*
 * Awake gets the navigator and Start connects the button, so the click handler finds the navigator
 * already set. A click pushes the popup first and toggles the menu afterwards.
 */
#include "progression/debug/ShowEndSeasonComponent.h"

#include "app/di/DependencyManager.h"
#include "progression/ranking/EndSeason/EndSeasonProvider.h"

namespace Norvale::Features::Debug {

void ShowEndSeasonComponent::Awake() {
    navigator_ =
        Application::DependencyManager::Resolve<Package::ViewNavigator::Domain::Navigator>();
}

void ShowEndSeasonComponent::Start() {
    lifetime_.Add(show->OnClick().AddListener([this] { ShowEndSeason(); }));
}

void ShowEndSeasonComponent::ShowEndSeason() {
    // If the navigator no longer exists, no popup is pushed, but the menu is still toggled.
    if (const auto navigator = navigator_.lock()) {
        navigator->PushOverlayView(EndSeason::EndSeasonProvider::View());
    }
    debugMenu->ToggleMenu();
}

void ShowEndSeasonComponent::OnDestroy() {
    lifetime_.Dispose();
}

}  // namespace Norvale::Features::Debug

/*
 * A click clears the account, toggles the menu and loads the start scene, in that order. Clearing
 * has to come before the load, or the start-up could still find the old account.
 */
#include "progression/debug/ResetSessionComponent.h"

#include "app/di/DependencyManager.h"
#include "platform_if/scene/World.h"

namespace Norvale::Features::Debug {

void ResetSessionComponent::Awake() {
    userDetails_ = Application::DependencyManager::Resolve<Application::UserDetailsRepository>();
    lifetime_.Add(resetSessionButton->OnClick().AddListener([this] { ResetSession(); }));
}

void ResetSessionComponent::ResetSession() {
    userDetails_->Clear();
    debugMenu->ToggleMenu();
    World().LoadScene(MainScene);
}

void ResetSessionComponent::OnDestroy() {
    lifetime_.Dispose();
}

}  // namespace Norvale::Features::Debug

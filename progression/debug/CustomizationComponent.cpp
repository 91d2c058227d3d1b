/*
 * Forces the counter of played races to 2 or to 0, depending on the button, then toggles the menu.
 * Both listeners capture this and end with lifetime_ in OnDestroy.
 */
#include "progression/debug/CustomizationComponent.h"

#include "app/di/DependencyManager.h"

namespace Norvale::Features::Debug {

namespace {

// The races that open the garage.
constexpr std::int32_t MatchesThatOpenTheGarage = 2;

}  // namespace

void CustomizationComponent::Awake() {
    // Resolved before the listeners are added, since both handlers call it.
    matchesCounter_ = Application::DependencyManager::Resolve<
        Customization::Core::Services::MatchesCounterService>();
    lifetime_.Add(enable->OnClick().AddListener([this] { EnableCustomization(); }));
    lifetime_.Add(disable->OnClick().AddListener([this] { DisableCustomization(); }));
}

void CustomizationComponent::EnableCustomization() {
    matchesCounter_->ForceCounter(MatchesThatOpenTheGarage);
    debugMenu->ToggleMenu();
}

void CustomizationComponent::DisableCustomization() {
    matchesCounter_->ForceCounter(0);
    debugMenu->ToggleMenu();
}

void CustomizationComponent::OnDestroy() {
    lifetime_.Dispose();
}

}  // namespace Norvale::Features::Debug

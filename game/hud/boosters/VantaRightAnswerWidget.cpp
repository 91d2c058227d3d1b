/*
 * Turns the presenter's calls into changes on the button, its label and its material, and turns a
 * click into OnUse, which the presenter answers with Use. Template fields left empty are skipped,
 * so a partial template still works for the rest.
 */
#include "game/hud/boosters/VantaRightAnswerWidget.h"

#include "app/di/DependencyManager.h"
#include "app/shared/values/UserInventoryProvider.h"
#include "game/race/Widgets/HudText.h"

namespace Norvale::Features::Gameplay::Hud {

using Application::DependencyManager;

void VantaRightAnswerWidget::Awake() {
    // Built in Awake so that its listeners are attached before the widget first reports being
    // enabled; otherwise that first Present would be missed.
    presenter_ = std::make_unique<RightAnswerWidgetPresenter>(
        *this, DependencyManager::Resolve<Core::Actions::RightAnswer>(),
        DependencyManager::Resolve<Application::ApplicationEventBus>(),
        DependencyManager::Resolve<Application::UserInventoryProvider>(),
        DependencyManager::Resolve<Audio::SoundFxController>());
    if (button) button->OnClick().AddListener([this] { RaiseUse(); });
}

void VantaRightAnswerWidget::Show() {
    if (content) content->SetActive(true);
}

void VantaRightAnswerWidget::Hide() {
    if (content) content->SetActive(false);
}

void VantaRightAnswerWidget::DisableInteraction() {
    if (button) button->SetInteractable(false);
    // The material changes together with the interactable flag, so the look matches what a click
    // does.
    if (materialApplier) materialApplier->Apply();
}

void VantaRightAnswerWidget::EnableInteraction() {
    if (button) button->SetInteractable(true);
    if (materialApplier) materialApplier->Unapply();
}

void VantaRightAnswerWidget::SetBoosterCount(std::int64_t count) {
    if (countText) countText->SetText(DecimalText(count));
}

void VantaRightAnswerWidget::PlayPowerUp(
    const std::shared_ptr<Audio::SoundFxController>& soundFxController) {
    PlayEffect(soundFxController, powerUpSound);
}

}  // namespace Norvale::Features::Gameplay::Hud

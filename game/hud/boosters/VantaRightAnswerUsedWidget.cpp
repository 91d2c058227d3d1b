/*
 * Plays the booster animation as one cancellable chain: show the object, power up the car, wait
 * ExitDelay, set the "exit" trigger, and hide when its completion arrives. The presenter calls
 * SetPlayer and TriggerAnimation between RaiseEnabled and RaiseDisabled. subscriptions_ holds the
 * chain, so clearing it stops the remaining steps.
 */
#include "game/hud/boosters/VantaRightAnswerUsedWidget.h"

#include "app/di/DependencyManager.h"
#include "app/shared/ui/visuals/AnimatorExtensions.h"
#include "platform_if/rx/Rx.h"
#include "platform_if/scene/GameObject.h"

namespace Norvale::Features::Gameplay::Hud {

using Application::DependencyManager;
namespace AnimatorExtensions = Application::SharedUI::AnimatorExtensions;

void VantaRightAnswerUsedWidget::Awake() {
    presenter_ = std::make_unique<RightAnswerUsedWidgetPresenter>(
        *this, DependencyManager::Resolve<Application::ApplicationEventBus>(),
        DependencyManager::Resolve<Application::UserProvider>());
    // Only the animator's object is switched, so that this component stays enabled and can hear
    // the next use.
    SetAnimationActive(false);
}

void VantaRightAnswerUsedWidget::OnDisable() {
    // Drops the pending exit without hiding anything: the animation's object keeps the active
    // state it had.
    subscriptions_.Clear();
    RaiseDisabled();
}

void VantaRightAnswerUsedWidget::SetPlayer(const Application::User& playerUser) {
    if (car) car->Setup(playerUser);
}

void VantaRightAnswerUsedWidget::TriggerAnimation() {
    // One animation at a time: a new one starts over from its beginning.
    subscriptions_.Clear();
    SetAnimationActive(true);
    // Without a stored account no preview was set up: the animation plays without the car's part.
    if (car && car->CarInstance()) car->CarInstance()->ShowPowerUpAnimation();
    // Without an animator there is no trigger to set and no object to hide, so no timer is needed.
    if (!animator) return;
    subscriptions_.Add(
        Reactive::Timer(Reactive::Seconds(ExitDelay), Reactive::Schedulers::MainThread())
            .SelectMany([animator = animator, trigger = powerUp_](std::int64_t) {
                return AnimatorExtensions::SetTriggerAndWaitCompletion(animator, trigger, 1.0f,
                                                                       Functional::Maybe::Nothing);
            })
            .Subscribe([this](Reactive::Unit) { SetAnimationActive(false); }));
}

void VantaRightAnswerUsedWidget::SetAnimationActive(bool active) {
    if (animator && animator->GameObject()) animator->GameObject()->SetActive(active);
}

}  // namespace Norvale::Features::Gameplay::Hud

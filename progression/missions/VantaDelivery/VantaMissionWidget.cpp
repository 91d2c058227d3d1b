/*
 * Shows a mission in one of three states, each with its own animator trigger and claim button
 * setting. The presenter made in Awake calls the Show methods, and clicks travel back to it
 * through onClaim_. AnimateMissionProgress builds on ShowMissionProgress: it shows the old values,
 * eases the bar, then shows the new ones. Parts that were not supplied are skipped, so a widget
 * with fewer children still works.
 */
#include "progression/missions/VantaDelivery/VantaMissionWidget.h"

#include "app/di/DependencyManager.h"
#include "app/shared/clock/DateUtils.h"
#include "app/shared/easings/Easings.h"
#include "core/json/IsoDateTime.h"
#include "core/rx/ButtonExtensions.h"
#include "core/tween/RxTween.h"
#include "platform_if/log/ConsoleLog.h"
#include "platform_if/rx/Sources.h"
#include "progression/missions/Presentation/MissionWidgetPresenter.h"
#include "toolkit/navigator/Navigator.h"
#include "toolkit/translation/KeyCase.h"

#include <algorithm>
#include <string>

namespace Norvale::Features::Missions::VantaDelivery {

using Application::DependencyManager;

// The trigger names are hashed once, so each state change passes ready integers to the animator.
VantaMissionWidget::VantaMissionWidget()
    : activeTrigger_(Animation::Animator::StringToHash(ActiveTrigger)),
      waitingTrigger_(Animation::Animator::StringToHash(WaitingTrigger)),
      claimTrigger_(Animation::Animator::StringToHash(ClaimTrigger)) {}

// Defined here because deleting the presenter through unique_ptr needs its full type, which the
// header only forward-declares.
VantaMissionWidget::~VantaMissionWidget() = default;

void VantaMissionWidget::Awake() {
    presenter_ = std::make_unique<Presentation::MissionWidgetPresenter>(
        *this, Presentation::MissionWidgetPresenter::Services{
                   DependencyManager::Resolve<Core::Actions::GetMissionStatus>(),
                   DependencyManager::Resolve<Application::ApplicationEventBus>(),
                   DependencyManager::Resolve<Core::Repositories::MissionRepository>(),
                   DependencyManager::Resolve<FeatureChecker::Domain::FeatureCheck>(),
                   DependencyManager::Resolve<Application::CountDown>(),
                   DependencyManager::Resolve<Application::Clock>(),
                   DependencyManager::Resolve<Package::ViewNavigator::Domain::Navigator>()});
    // The presenter already exists at this point, so a widget without a claim button lacks only
    // the forwarding of clicks.
    if (parts_.ClaimButton == nullptr) return;
    // The widget owns clicks_, which holds the handler; a strong pointer in the handler would
    // close a cycle and keep the widget alive until clicks_ is cleared.
    std::weak_ptr<VantaMissionWidget> weak =
        std::static_pointer_cast<VantaMissionWidget>(shared_from_this());
    clicks_.Add(VantaReactiveX::ButtonExtensions::OnClickAsObservable(parts_.ClaimButton)
                    .Subscribe([weak](const Reactive::Unit&) {
                        if (auto widget = weak.lock()) widget->onClaim_.Invoke();
                    }));
}

void VantaMissionWidget::OnEnable() {
    RaiseEnabled();
}

void VantaMissionWidget::OnDisable() {
    RaiseDisabled();
}

// Clicks are cut off before the presenter goes, so no press raises onClaim_ while it is being
// destroyed.
void VantaMissionWidget::OnDestroy() {
    clicks_.Clear();
    presenter_.reset();
}

void VantaMissionWidget::ShowTimeLeft(System::TimeSpan timeLeft) {
    Engine::ConsoleLog::Info(" MISSIONS _____________ show time left  :" +
                             Json::FormatTimeSpan(timeLeft.Ticks()));
    SetTrigger(waitingTrigger_);
    EnableClaim(false);
    // A start already passed shows as no time left, until the mission is asked for again.
    const auto shown = std::max(timeLeft, System::TimeSpan());
    if (parts_.TimeLeftText != nullptr) {
        parts_.TimeLeftText->SetText(
            Translation::ToUpperKey(Application::DateUtils::Prettify(shown)));
    }
}

void VantaMissionWidget::ShowMissionProgress(std::int32_t current, std::int32_t total) {
    Engine::ConsoleLog::Info(" MISSIONS_____________ show mission progress : " +
                             std::to_string(current) + " / " + std::to_string(total));
    SetTrigger(activeTrigger_);
    EnableClaim(false);
    if (parts_.ProgressText != nullptr) {
        parts_.ProgressText->SetText(std::to_string(current) + "/" + std::to_string(total));
    }
    SetFill(GetFillAmount(current, total));
}

void VantaMissionWidget::ShowMissionCompleted() {
    Engine::ConsoleLog::Info(" MISSIONS________________ Show Mission Completed");
    EnableClaim(true);
    SetTrigger(claimTrigger_);
}

// The old progress is shown at the call itself, not on subscription. For 2 to 3 of 5 the label
// stays "2/5" while the bar eases from 0.4 to 0.6, then becomes "3/5". The last step also disables
// the claim button, so a completed mission has to be shown after this sequence ends.
Reactive::Observable<Reactive::Unit> VantaMissionWidget::AnimateMissionProgress(
    std::int32_t previous, std::int32_t next, std::int32_t total) {
    Engine::ConsoleLog::Info(" MISSIONS_____________ animate mission progress : " +
                             std::to_string(previous) + " -> " + std::to_string(next));
    ShowMissionProgress(previous, total);
    std::weak_ptr<VantaMissionWidget> weak =
        std::static_pointer_cast<VantaMissionWidget>(shared_from_this());
    return Utilities::Rx::RxTween::Make(GetFillAmount(previous, total), GetFillAmount(next, total),
                                        AnimationSeconds, Easings::CubicInOut)
        .Do([weak](float fill) {
            if (const auto widget = weak.lock()) widget->SetFill(fill);
        })
        .Where([](float) { return false; })
        .AsUnitObservable()
        .Concat(Reactive::Defer([weak, next, total] {
            if (const auto widget = weak.lock()) widget->ShowMissionProgress(next, total);
            return Reactive::ReturnUnit();
        }));
}

// The tooltip takes the ranking's Reward, where the boosters go into RightAnswerAmount. Both
// amounts are 64-bit integers, so swapping them would still compile.
void VantaMissionWidget::SetTooltipRewards(std::int64_t coins, std::int64_t boosters) {
    if (parts_.TooltipController == nullptr) return;
    parts_.TooltipController->SetupReward(
        Ranking::Core::Domain::Reward{.RightAnswerAmount = boosters, .CoinsAmount = coins},
        Application::SharedUI::TooltipDirection::Up);
}

void VantaMissionWidget::Hide() {
    if (const auto object = GameObject()) object->SetActive(false);
}

float VantaMissionWidget::GetFillAmount(std::int32_t current, std::int32_t total) {
    if (total == 0) return 0.0f;
    // Both sides are cast first, since integer division would turn 3 of 5 into 0 instead of 0.6.
    return static_cast<float>(current) / static_cast<float>(total);
}

// An animator trigger stays set until a transition uses it. Resetting all three first keeps an
// unused one from an earlier state from firing after the new one.
void VantaMissionWidget::SetTrigger(int trigger) {
    if (parts_.Animator == nullptr) return;
    parts_.Animator->ResetTrigger(activeTrigger_);
    parts_.Animator->ResetTrigger(waitingTrigger_);
    parts_.Animator->ResetTrigger(claimTrigger_);
    parts_.Animator->SetTrigger(trigger);
}

void VantaMissionWidget::SetFill(float fill) {
    if (parts_.ProgressBar != nullptr) parts_.ProgressBar->SetFillAmount(fill);
}

void VantaMissionWidget::EnableClaim(bool enable) {
    if (parts_.ClaimButton != nullptr) parts_.ClaimButton->SetInteractable(enable);
}

}  // namespace Norvale::Features::Missions::VantaDelivery

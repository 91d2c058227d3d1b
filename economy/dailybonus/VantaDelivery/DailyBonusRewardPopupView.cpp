/*
 * Shows one claimed reward and then removes itself from the scene. ShowReward in
 * VantaDailyBonusPopup instantiates it and passes the reward and a callback to Init; Start later
 * hands that reward to the presenter built in Awake. Clicks reach the outside through onExit_ and
 * onEquip_. AnimatedClose starts the closing animation and a timer, and when the timer fires the
 * object is destroyed and the callback runs. A scene part that is null is skipped, not treated as
 * an error.
 */
#include "economy/dailybonus/VantaDelivery/DailyBonusRewardPopupView.h"

#include "app/di/DependencyManager.h"
#include "core/rx/ButtonExtensions.h"
#include "economy/dailybonus/Presentation/DailyBonusPresenter.h"
#include "platform_if/log/ConsoleLog.h"
#include "platform_if/runtime/FalseWarnings.h"
#include "platform_if/rx/TimeSources.h"
#include "platform_if/scene/World.h"

#include <chrono>
#include <string>
#include <utility>

namespace Norvale::Features::DailyBonus::VantaDelivery {

namespace {

void SetActive(const std::shared_ptr<Scene::GameObject>& object, bool active) {
    if (object != nullptr) object->SetActive(active);
}

}  // namespace

// Defaulted here because the header only forward declares the presenter, and the unique_ptr that
// owns it needs the complete type to delete it.
DailyBonusRewardPopupView::DailyBonusRewardPopupView() = default;
DailyBonusRewardPopupView::~DailyBonusRewardPopupView() = default;

void DailyBonusRewardPopupView::Init(std::shared_ptr<Core::Domain::DayReward> reward,
                                     std::function<void()> onComplete) {
    currentDayReward_ = std::move(reward);
    onComplete_ = std::move(onComplete);
}

void DailyBonusRewardPopupView::Awake() {
    presenter_ = std::make_unique<Presentation::DailyBonusRewardPopupPresenter>(
        *this, Application::DependencyManager::Resolve<Customization::Core::Actions::EquipCar>());
    std::weak_ptr<DailyBonusRewardPopupView> weak =
        std::static_pointer_cast<DailyBonusRewardPopupView>(shared_from_this());
    // The event is captured by reference and is a member of this view, so the weak pointer is
    // checked before the event is touched.
    const auto raise = [&](const std::shared_ptr<UI::Button>& button, Scene::Event<>& event) {
        if (button == nullptr) return;
        subscriptions_.Add(VantaReactiveX::ButtonExtensions::OnClickAsObservable(button).Subscribe(
            [weak, &event](const Reactive::Unit&) {
                if (weak.lock() != nullptr) event.Invoke();
            }));
    };
    // The area and the exit button share one event, so listeners cannot tell which of them was
    // pressed.
    raise(parts_.ExitArea, onExit_);
    raise(parts_.ExitButton, onExit_);
    raise(parts_.EquipCarButton, onEquip_);
}

void DailyBonusRewardPopupView::Start() {
    // The reward is read here and not in Awake because ShowReward calls Init only after
    // Instantiate has returned.
    if (currentDayReward_ != nullptr) presenter_->Populate(*currentDayReward_);
}

void DailyBonusRewardPopupView::OnDestroy() {
    // Clicks and any pending closing timer are cut off before the presenter goes; a timer cut off
    // this way does not run the callback.
    subscriptions_.Clear();
    presenter_.reset();
}

void DailyBonusRewardPopupView::AnimatedClose() {
    // A second press during the animation would otherwise start a second timer and trigger the
    // animation again.
    if (closing_) return;
    closing_ = true;
    if (parts_.Animator != nullptr) parts_.Animator->SetTrigger(QuitProperty);
    // With no clip the wait is 0 seconds, but closing still goes through the timer. BuildReveal
    // supplies a clip of 0.5 seconds.
    const float seconds = parts_.EndClip != nullptr ? parts_.EndClip->Length() : 0.0f;
    std::weak_ptr<DailyBonusRewardPopupView> weak =
        std::static_pointer_cast<DailyBonusRewardPopupView>(shared_from_this());
    subscriptions_.Add(Reactive::Timer(std::chrono::duration_cast<Reactive::Duration>(
                                           std::chrono::duration<float>(seconds)))
                           .Subscribe([weak](std::int64_t) {
                               const auto self = weak.lock();
                               if (self == nullptr) return;
                               // The callback is moved into a local first, so it can still be
                               // called after the object is destroyed and cannot be run twice.
                               const auto onComplete = std::exchange(self->onComplete_, nullptr);
                               Scene::Destroy(*self->GameObject());
                               if (onComplete) onComplete();
                           }));
}

// Shared by coins and boosters, which differ only in the picture switched on: an amount of 250
// reads "X250" in both.
void DailyBonusRewardPopupView::ShowAmount(std::int64_t amount,
                                           const std::shared_ptr<Scene::GameObject>& view) {
    // False at -O3: see FalseWarnings.h.
    NORVALE_FALSE_GCC_CONCAT_WARNINGS_BEGIN
    if (parts_.AmountLabel != nullptr) parts_.AmountLabel->SetText("X" + std::to_string(amount));
    NORVALE_FALSE_GCC_CONCAT_WARNINGS_END
    SetActive(view, true);
}

void DailyBonusRewardPopupView::ShowCoinsReward(std::int64_t amount) {
    ShowAmount(amount, parts_.CoinRewardView);
}

void DailyBonusRewardPopupView::ShowBoostersReward(std::int64_t amount) {
    ShowAmount(amount, parts_.BoosterRewardView);
}

// The labels and the equip button are switched before the car is looked up, so a car without a
// template still gives a reveal that can be equipped or closed.
void DailyBonusRewardPopupView::ShowCarReward(Customization::Core::Domain::CarId carId) {
    SetActive(parts_.ReturnTomorrowLabel, false);
    if (parts_.EquipCarButton != nullptr) parts_.EquipCarButton->GameObject()->SetActive(true);
    SetActive(parts_.CarContainer, true);
    if (parts_.AmountLabel != nullptr) parts_.AmountLabel->GameObject()->SetActive(false);
    if (parts_.CarConfigs == nullptr || parts_.CarContainer == nullptr) return;
    const auto config = parts_.CarConfigs->GetCarConfig(carId);
    // IsNothing is tested first, since Value is read only when a configuration was found.
    if (config.IsNothing() || !World().HasTemplate(config.Value()->CarView().Name)) {
        Engine::ConsoleLog::Warning("Daily bonus: no car template for " +
                                    Customization::Core::Domain::ToString(carId));
        return;
    }
    const auto car =
        World().Instantiate(config.Value()->CarView().Name, &parts_.CarContainer->Transform());
    const float scale = parts_.InitialCarScale;
    car->Transform().SetLocalScale({scale, scale, scale});
}

}  // namespace Norvale::Features::DailyBonus::VantaDelivery

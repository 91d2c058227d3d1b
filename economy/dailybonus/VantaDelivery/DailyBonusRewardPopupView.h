/*
 * Declares the scene component behind the reveal, which joins three sides: the scene parts, the
 * presenter it owns, and the popup that opened it. SetParts must come before Awake, which connects
 * the buttons found in the parts, and Init before Start, which passes the reward on. Clicks leave
 * through two events, while the Show methods and AnimatedClose change what is on screen.
 */
#pragma once
// The reveal of a daily bonus reward, made for each claim: the amount won, or the car with a
// button that puts it in use. Closing plays the closing animation ("Quit"), then, after the
// closing clip's length, runs the completion callback and destroys the reveal.

#include "economy/customization/Core/Services/CarConfigProvider.h"
#include "economy/dailybonus/Presentation/DailyBonusPopup.h"
#include "platform_if/animation/AnimationClip.h"
#include "platform_if/animation/Animator.h"
#include "platform_if/rx/CompositeDisposable.h"
#include "platform_if/scene/Component.h"
#include "platform_if/scene/GameObject.h"
#include "platform_if/ui/Button.h"
#include "platform_if/ui/Text.h"

#include <functional>
#include <memory>

namespace Norvale::Features::DailyBonus::Presentation {
class DailyBonusRewardPopupPresenter;
}

namespace Norvale::Features::DailyBonus::VantaDelivery {

class DailyBonusRewardPopupView final : public Scene::Component,
                                        public Presentation::DailyBonusRewardPopup {
  public:
    static constexpr const char* QuitProperty = "Quit";

    // Every pointer here may be null; the code that uses one checks it first.
    struct Parts {
        std::shared_ptr<Animation::Animator> Animator;
        // Only its length is read, as the time to wait before the reveal is destroyed.
        std::shared_ptr<Animation::AnimationClip> EndClip;
        std::shared_ptr<Customization::Core::Services::CarConfigProvider> CarConfigs;
        std::shared_ptr<UI::Button> EquipCarButton;
        std::shared_ptr<UI::Button> ExitButton;
        std::shared_ptr<UI::Button> ExitArea;
        std::shared_ptr<Scene::GameObject> ReturnTomorrowLabel;
        std::shared_ptr<Scene::GameObject> CoinRewardView;
        std::shared_ptr<Scene::GameObject> BoosterRewardView;
        std::shared_ptr<Scene::GameObject> CarContainer;
        // Applied equally on all three axes of the car.
        float InitialCarScale = 1;
        std::shared_ptr<UI::RichText> AmountLabel;
    };

    DailyBonusRewardPopupView();
    ~DailyBonusRewardPopupView() override;

    void SetParts(Parts parts) { parts_ = std::move(parts); }
    // Before the reveal starts.
    void Init(std::shared_ptr<Core::Domain::DayReward> reward, std::function<void()> onComplete);

    Scene::Event<>& OnEquip() override { return onEquip_; }
    Scene::Event<>& OnExit() override { return onExit_; }
    void AnimatedClose() override;
    void ShowCarReward(Customization::Core::Domain::CarId carId) override;
    void ShowBoostersReward(std::int64_t amount) override;
    void ShowCoinsReward(std::int64_t amount) override;

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void ShowAmount(std::int64_t amount, const std::shared_ptr<Scene::GameObject>& view);

    Parts parts_;
    std::shared_ptr<Core::Domain::DayReward> currentDayReward_;
    // Emptied when the closing timer fires, so it runs at most once.
    std::function<void()> onComplete_;
    // Set by the first AnimatedClose and not reset: a reveal serves one claim.
    bool closing_ = false;
    // The click subscriptions refer to both events by reference, so the events must stay members
    // of the view.
    Scene::Event<> onEquip_;
    Scene::Event<> onExit_;
    // Holds the button clicks and the closing timer, so one Clear ends them all.
    Reactive::CompositeDisposable subscriptions_;
    // Built in Awake with a reference to this view, and released in OnDestroy.
    std::unique_ptr<Presentation::DailyBonusRewardPopupPresenter> presenter_;
};

}  // namespace Norvale::Features::DailyBonus::VantaDelivery

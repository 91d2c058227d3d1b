#pragma once
// The mission widget in the scene: its animator shows the state by the triggers "waiting",
// "active" and "claim"; the bar's fill and the label show the progress ("3/5"), the time label
// the time before a waiting mission starts ("1D 4H"); the claim button opens the reward popup
// and can be pressed only in the claim state; the tooltip shows the rewards. It counts as enabled
// while its object is.

#include "platform_if/animation/Animator.h"
#include "platform_if/rx/CompositeDisposable.h"
#include "platform_if/scene/Component.h"
#include "platform_if/ui/Button.h"
#include "platform_if/ui/Image.h"
#include "platform_if/ui/Text.h"
#include "progression/missions/Presentation/MissionWidgetView.h"
#include "progression/ranking/VantaDelivery/Widgets/RankingRewardTooltipController.h"

#include <memory>

namespace Norvale::Features::Missions::Presentation {
class MissionWidgetPresenter;
}

namespace Norvale::Features::Missions::VantaDelivery {

class VantaMissionWidget final : public Scene::Component, public Presentation::MissionWidgetView {
  public:
    static constexpr const char* ActiveTrigger = "active";
    static constexpr const char* WaitingTrigger = "waiting";
    static constexpr const char* ClaimTrigger = "claim";
    // How long the bar eases from one progress to the next.
    static constexpr float AnimationSeconds = 1.0f;

    struct Parts {
        std::shared_ptr<Animation::Animator> Animator;
        std::shared_ptr<UI::Image> ProgressBar;
        std::shared_ptr<UI::RichText> ProgressText;
        std::shared_ptr<UI::RichText> TimeLeftText;
        std::shared_ptr<UI::Button> ClaimButton;
        std::shared_ptr<Ranking::VantaDelivery::Widgets::RankingRewardTooltipController>
            TooltipController;
    };

    VantaMissionWidget();
    ~VantaMissionWidget() override;

    // Before the widget wakes.
    void SetParts(Parts parts) { parts_ = std::move(parts); }

    Scene::Event<>& OnClaim() override { return onClaim_; }
    void ShowTimeLeft(System::TimeSpan timeLeft) override;
    void ShowMissionCompleted() override;
    void ShowMissionProgress(std::int32_t current, std::int32_t total) override;
    Reactive::Observable<Reactive::Unit> AnimateMissionProgress(std::int32_t previous,
                                                                std::int32_t next,
                                                                std::int32_t total) override;
    void SetTooltipRewards(std::int64_t coins, std::int64_t boosters) override;
    void Hide() override;

    // current / total; 0 for a total of 0.
    static float GetFillAmount(std::int32_t current, std::int32_t total);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void SetTrigger(int trigger);
    void SetFill(float fill);
    void EnableClaim(bool enable);

    const int activeTrigger_;
    const int waitingTrigger_;
    const int claimTrigger_;
    Parts parts_;
    Scene::Event<> onClaim_;
    Reactive::CompositeDisposable clicks_;
    std::unique_ptr<Presentation::MissionWidgetPresenter> presenter_;
};

}  // namespace Norvale::Features::Missions::VantaDelivery

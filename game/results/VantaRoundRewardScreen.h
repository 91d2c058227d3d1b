#pragma once
// The round reward screen in the scene (view id "RoundRewardScreen", one cached object): the
// trophies and coins cards, the ranking list with a placeholder row for the player's previous
// place, the coin counter, four buttons and the animator that shows the right ones. Builds its
// presenter from the registry when it wakes; the round result screen hands it the race's end
// with Setup before pushing it.
//
//   auto screen = RoundRewardScreenProvider::View();
//   screen->Setup(gameEnded);
//   navigator->PushView(screen);

#include "game/race/Core/Domain/Events/GameEndedEvent.h"
#include "game/results/RoundRewardScreen.h"
#include "game/results/ScoreView.h"
#include "platform_if/animation/Animator.h"
#include "platform_if/rx/CompositeDisposable.h"
#include "platform_if/ui/Button.h"
#include "platform_if/ui/Text.h"
#include "progression/ranking/VantaDelivery/Widgets/RankingItemView.h"
#include "progression/ranking/VantaDelivery/Widgets/VantaRankingWidget.h"
#include "toolkit/navigator/VantaView.h"

#include <cstdint>
#include <memory>

namespace Norvale::Features::Gameplay::RoundReward {

class RoundRewardScreenPresenter;

class VantaRoundRewardScreen final : public ::ViewNavigator::Infrastructure::Behaviours::VantaView,
                                     public RoundRewardScreen {
  public:
    static constexpr const char* ViewId = "RoundRewardScreen";
    // The animator's triggers.
    static constexpr const char* ShowWithVideoTrigger = "ShowWithVideo";
    static constexpr const char* ShowWithoutVideoTrigger = "ShowWithoutVideo";
    static constexpr const char* ShowWithContinueTrigger = "ShowWithContinue";
    static constexpr const char* DuplicateTrigger = "Duplicate";
    static constexpr const char* ClaimTrigger = "Claim";
    static constexpr const char* DoneTrigger = "Done";
    static constexpr float CardSeconds = 2;

    struct Parts {
        std::shared_ptr<Animation::Animator> animator;
        std::shared_ptr<UI::Button> consumeVideoButton;
        std::shared_ptr<UI::Button> skipVideoButton;
        std::shared_ptr<UI::Button> normalClaimButton;
        std::shared_ptr<UI::Button> continueButton;
        std::shared_ptr<ScoreView> trophies;
        std::shared_ptr<ScoreView> coins;
        std::shared_ptr<Ranking::VantaDelivery::Widgets::VantaRankingWidget> ranking;
        std::shared_ptr<Ranking::VantaDelivery::Widgets::RankingItemView> fakeRankingItem;
        std::shared_ptr<UI::RichText> coinsWidget;
    };

    explicit VantaRoundRewardScreen(Parts parts);
    ~VantaRoundRewardScreen() override;

    // How long the trophies take to move into the ranking: longer for bigger rewards.
    static float TransferSeconds(std::int64_t playerTrophies);

    // Keeps the race's end for the next appearance.
    void Setup(const Core::Domain::Events::GameEndedEvent& gameEndedEvent);

    Scene::Event<const Core::Domain::Events::GameEndedEvent&>& OnSetup() override {
        return onSetup_;
    }
    Scene::Event<>& OnSkipDoubleClaimClick() override { return onSkipDoubleClaimClick_; }
    Scene::Event<>& OnDoubleClaimClick() override { return onDoubleClaimClick_; }
    Scene::Event<>& OnContinueClick() override { return onContinueClick_; }

    void ShowWithClaimByVideo() override;
    void ShowWithoutClaimByVideo() override;
    void ShowWithoutClaim() override;
    void HideButtons() override;
    void NavigateBackToDashboard() override;
    Reactive::Observable<Reactive::Unit> AnimateCoinsCard(std::int64_t startValue,
                                                          std::int64_t endValue) override;
    Reactive::Observable<Reactive::Unit> AnimateTrophiesCard(std::int64_t startValue,
                                                             std::int64_t endValue) override;
    Reactive::Observable<Reactive::Unit> TransferTrophiesToRanking(
        const Ranking::Core::Domain::RankingPosition& prevPlayerPos,
        std::int64_t playerTrophies) override;
    void SetHudCoins(std::int64_t value) override;
    void AnimateHudCoins(std::int64_t startingCoins, std::int64_t endCoins) override;

    const Parts& GetParts() const { return parts_; }
    const std::shared_ptr<RoundRewardScreenPresenter>& Presenter() const { return presenter_; }

  protected:
    void Awake() override;
    void OnDestroy() override;
    void DidAppear() override;
    void WillDisappear() override;

  private:
    void Fire(const char* trigger);
    void BindClick(const std::shared_ptr<UI::Button>& button,
                   Scene::Event<> VantaRoundRewardScreen::*event);

    Parts parts_;
    Functional::Maybe::Maybe<Core::Domain::Events::GameEndedEvent> gameEndedEvent_;
    Scene::Event<const Core::Domain::Events::GameEndedEvent&> onSetup_;
    Scene::Event<> onSkipDoubleClaimClick_;
    Scene::Event<> onDoubleClaimClick_;
    Scene::Event<> onContinueClick_;
    std::shared_ptr<Reactive::CompositeDisposable> subscriptions_ =
        std::make_shared<Reactive::CompositeDisposable>();
    Reactive::CompositeDisposable clicks_;
    std::shared_ptr<RoundRewardScreenPresenter> presenter_;
};

}  // namespace Norvale::Features::Gameplay::RoundReward

#pragma once
// The end-of-season popup in the scene (view id "EndSeasonPopup"): the show stage with the
// tier's chest, the claim stage with the closed and open chests and the amounts, and one stage per
// league outcome. The chest pictures are listed 0 gold, 1 silver, 2 bronze. Builds its presenter
// from the registry when it wakes; it counts as enabled while its object is.

#include "platform_if/rx/CompositeDisposable.h"
#include "platform_if/scene/GameObject.h"
#include "platform_if/ui/Button.h"
#include "platform_if/ui/Image.h"
#include "platform_if/ui/Text.h"
#include "progression/ranking/EndSeason/EndSeasonScreen.h"
#include "toolkit/navigator/VantaView.h"

#include <memory>
#include <string>
#include <vector>

namespace Norvale::Features::EndSeason::Presentation {
class EndSeasonPresenter;
}

namespace Norvale::Features::EndSeason::VantaDelivery {

class VantaEndSeasonScreen final : public ::ViewNavigator::Infrastructure::Behaviours::VantaView,
                                   public Presentation::EndSeasonScreen {
  public:
    static constexpr const char* ViewId = "EndSeasonPopup";

    struct Parts {
        std::shared_ptr<Scene::GameObject> StageShow;
        std::shared_ptr<Scene::GameObject> StageShowRewardSection;
        std::shared_ptr<UI::Image> ShowChest;
        std::shared_ptr<UI::Button> ContinueButton;
        std::shared_ptr<Scene::GameObject> StageClaim;
        std::shared_ptr<UI::Image> ClaimStageClosedChest;
        std::shared_ptr<UI::Image> ClaimStageOpenChest;
        std::shared_ptr<UI::Label> BoosterAmount;
        std::shared_ptr<UI::Label> CoinsAmount;
        std::shared_ptr<UI::Button> ClaimButton;
        std::shared_ptr<Scene::GameObject> CoinsContainer;
        std::shared_ptr<Scene::GameObject> StagePromotion;
        std::shared_ptr<Scene::GameObject> StageRelegation;
        std::shared_ptr<Scene::GameObject> StageRemain;
        // Sprite names.
        std::vector<std::string> ClosedChests;
        std::vector<std::string> OpenChests;
    };

    VantaEndSeasonScreen();
    ~VantaEndSeasonScreen() override;

    // Before the popup wakes.
    void SetParts(Parts parts) { parts_ = std::move(parts); }

    Scene::Event<>& OnContinue() override { return onContinue_; }
    Scene::Event<>& OnClaim() override { return onClaim_; }
    void Close() override;
    void SwitchToClaimStage() override;
    void SwitchToShowStage() override;
    void SwitchToLeagueStage(Presentation::LeagueChange leagueChange) override;
    void ShowChest(Ranking::Core::Domain::RankingTier positionTier, std::int64_t boostersAwarded,
                   std::int64_t coinsAwarded) override;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void ShowLeagueStages(bool promotion, bool relegation, bool remain);
    void SetChestPictures(std::size_t index);

    Parts parts_;
    Scene::Event<> onContinue_;
    Scene::Event<> onClaim_;
    Reactive::CompositeDisposable clicks_;
    std::unique_ptr<Presentation::EndSeasonPresenter> presenter_;
};

}  // namespace Norvale::Features::EndSeason::VantaDelivery

#pragma once
// The mission reward popup in the scene: the coins and boosters it pays ("x300", "x1") and its
// claim button, which can be pressed once the mission has loaded. It counts as enabled from the
// moment it has appeared until it is about to disappear.

#include "platform_if/rx/CompositeDisposable.h"
#include "platform_if/ui/Button.h"
#include "platform_if/ui/Text.h"
#include "progression/missions/Presentation/MissionsRewardPopup.h"
#include "toolkit/navigator/VantaView.h"

#include <memory>

namespace Norvale::Features::Missions::Presentation {
class MissionsRewardPopupPresenter;
}

namespace Norvale::Features::Missions::VantaDelivery {

class VantaMissionsRewardPopup final
    : public ::ViewNavigator::Infrastructure::Behaviours::VantaView,
      public Presentation::MissionsRewardPopup {
  public:
    struct Parts {
        std::shared_ptr<UI::RichText> CoinsCountText;
        std::shared_ptr<UI::RichText> BoosterCountText;
        std::shared_ptr<UI::Button> ClaimButton;
    };

    VantaMissionsRewardPopup();
    ~VantaMissionsRewardPopup() override;

    // Before the popup wakes.
    void SetParts(Parts parts) { parts_ = std::move(parts); }

    Scene::Event<>& OnClaim() override { return onClaim_; }
    void Show(std::int64_t coins, std::int64_t boosters) override;
    void Close() override;

  protected:
    void Awake() override;
    void DidAppear() override;
    void WillDisappear() override;
    void OnDestroy() override;

  private:
    void EnableClaim(bool enable);

    Parts parts_;
    Scene::Event<> onClaim_;
    Reactive::CompositeDisposable clicks_;
    std::unique_ptr<Presentation::MissionsRewardPopupPresenter> presenter_;
};

}  // namespace Norvale::Features::Missions::VantaDelivery

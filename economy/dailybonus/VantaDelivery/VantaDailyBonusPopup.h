#pragma once
// The daily bonus popup in the scene (view id "DailyBonusPopup", cached and reused): the seven day
// cells, the claim button, and the reward reveal it opens for each claim. The seventh cell holds
// the car itself, made on each appearance and destroyed on each disappearance. It counts as
// enabled from the moment it has appeared until it is about to disappear.

#include "economy/customization/Core/Services/CarConfigProvider.h"
#include "economy/dailybonus/Presentation/DailyBonusPopup.h"
#include "economy/dailybonus/VantaDelivery/RewardItemView.h"
#include "platform_if/rx/CompositeDisposable.h"
#include "platform_if/ui/Button.h"
#include "toolkit/navigator/VantaView.h"
#include "toolkit/translation/Translator.h"

#include <memory>
#include <string>
#include <vector>

namespace Norvale::Features::DailyBonus::Presentation {
class DailyBonusPresenter;
}

namespace Norvale::Features::DailyBonus::VantaDelivery {

class VantaDailyBonusPopup final : public ::ViewNavigator::Infrastructure::Behaviours::VantaView,
                                   public Presentation::DailyBonusPopup {
  public:
    static constexpr const char* ViewId = "DailyBonusPopup";

    struct Parts {
        std::shared_ptr<UI::Button> ClaimButton;
        // In day order.
        std::vector<std::shared_ptr<RewardItemView>> RewardItemViews;
        std::shared_ptr<Customization::Core::Services::CarConfigProvider> CarConfigs;
        // The reveal's template.
        std::string RewardPopup;
    };

    VantaDailyBonusPopup();
    ~VantaDailyBonusPopup() override;

    void SetParts(Parts parts) { parts_ = std::move(parts); }

    Scene::Event<>& OnClaim() override { return onClaim_; }
    void EnableClaimButton(bool enable) override;
    void PopulateRewards(const std::vector<Presentation::DayRewardViewItem>& items) override;
    void ShowReward(std::shared_ptr<Core::Domain::DayReward> reward,
                    const System::DateTime& nextRewardDate,
                    std::function<void()> onComplete) override;
    void Close() override;

  protected:
    void Awake() override;
    void DidAppear() override;
    void WillDisappear() override;
    void OnDestroy() override;

  private:
    void SetUpCell(const std::vector<Presentation::DayRewardViewItem>& items, RewardItemView& cell,
                   std::size_t index, std::int64_t amount);
    void ShowCar(RewardItemView& cell, Customization::Core::Domain::CarId carId);

    Parts parts_;
    std::shared_ptr<Translation::Translator> translator_;
    std::shared_ptr<Scene::GameObject> instancedCarView_;
    Scene::Event<> onClaim_;
    Reactive::CompositeDisposable clicks_;
    std::unique_ptr<Presentation::DailyBonusPresenter> presenter_;
};

}  // namespace Norvale::Features::DailyBonus::VantaDelivery

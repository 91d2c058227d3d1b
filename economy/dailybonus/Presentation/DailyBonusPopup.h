#pragma once
// What the daily bonus popup's presenters see: the popup with its seven day cells and claim
// button, and the reveal of a reward just claimed.

#include "app/shared/ui/Presentable.h"
#include "economy/customization/Core/Domain/CarId.h"
#include "economy/dailybonus/Core/Domain/DayReward.h"
#include "platform_if/runtime/DateTime.h"
#include "platform_if/scene/Event.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Norvale::Features::DailyBonus::Presentation {

struct DayRewardViewItem {
    std::shared_ptr<Core::Domain::DayReward> Reward;
    bool IsClaimed = false;
    bool IsCurrentDay = false;
    // The same reward object and the same flags.
    bool operator==(const DayRewardViewItem&) const = default;
};

class DailyBonusPopup : public Application::SharedUI::Presentable {
  public:
    virtual Scene::Event<>& OnClaim() = 0;
    virtual void EnableClaimButton(bool enable) = 0;
    virtual void PopulateRewards(const std::vector<DayRewardViewItem>& items) = 0;
    // Opens the reveal of `reward`; `onComplete` runs once it has closed.
    virtual void ShowReward(std::shared_ptr<Core::Domain::DayReward> reward,
                            const System::DateTime& nextRewardDate,
                            std::function<void()> onComplete) = 0;
    virtual void Close() = 0;
};

class DailyBonusRewardPopup {
  public:
    virtual ~DailyBonusRewardPopup() = default;
    virtual Scene::Event<>& OnEquip() = 0;
    virtual Scene::Event<>& OnExit() = 0;
    virtual void AnimatedClose() = 0;
    virtual void ShowCarReward(Customization::Core::Domain::CarId carId) = 0;
    virtual void ShowBoostersReward(std::int64_t amount) = 0;
    virtual void ShowCoinsReward(std::int64_t amount) = 0;
};

}  // namespace Norvale::Features::DailyBonus::Presentation

#pragma once
// One day cell of the daily bonus popup: its day and quantity labels, its icons, and the three
// looks of a day (claimed: ticked and greyed; today: highlighted, shining and animated; later).

#include "platform_if/animation/Animation.h"
#include "platform_if/scene/Color.h"
#include "platform_if/scene/Component.h"
#include "platform_if/scene/GameObject.h"
#include "platform_if/ui/Image.h"
#include "platform_if/ui/Text.h"

#include <memory>
#include <string>
#include <vector>

namespace Norvale::Features::DailyBonus::VantaDelivery {

class RewardItemView final : public Scene::Component {
  public:
    struct Parts {
        std::shared_ptr<UI::RichText> DayLabel;
        std::shared_ptr<UI::RichText> Quantity;
        std::vector<std::shared_ptr<UI::Image>> Icons;
        // The material that greys the icons.
        std::string GreyScale;
        std::shared_ptr<UI::Image> TodayBackground;
        Scene::Color ColorClaimed;
        Scene::Color ColorToday;
        Scene::Color ColorUnclaimed;
        std::shared_ptr<Scene::GameObject> ClaimedTick;
        std::shared_ptr<Scene::GameObject> ShineEffect;
        std::shared_ptr<Scene::GameObject> CoinsReward;
        std::shared_ptr<Scene::GameObject> BoosterReward;
        std::shared_ptr<Animation::Animation> TodayAnimation;
        std::shared_ptr<Scene::GameObject> RewardContainer;
    };

    void SetParts(Parts parts) { parts_ = std::move(parts); }

    void SetAsClaimed();
    void SetAsTodayUnclaimed();
    void SetAsUnclaimed();
    void SetDay(const std::string& text);
    void SetQuantity(const std::string& text);
    void ShowCoinsReward();
    void ShowBoosterReward();
    const std::shared_ptr<Scene::GameObject>& RewardContainer() const {
        return parts_.RewardContainer;
    }

  private:
    void SetLook(bool tick, const Scene::Color& background, bool playToday,
                 const std::string& icons);

    Parts parts_;
};

}  // namespace Norvale::Features::DailyBonus::VantaDelivery

#pragma once
// One row of the ranking list: place, name, trophies, avatar, a background coloured for the
// player's own row, and the reward tooltip's trigger. The race reward screen fills one of its own
// with the player's previous place and counts its trophies up with SetTrophies.
//
//   row->Populate(4, user, 1250, reward, false);
//   row->SetTrophies(1280);

#include "app/shared/ui/avatar/VantaUserAvatarWidget.h"
#include "app/shared/values/User.h"
#include "core/maybe/Maybe.h"
#include "platform_if/scene/Color.h"
#include "platform_if/scene/Component.h"
#include "platform_if/ui/Image.h"
#include "platform_if/ui/Text.h"
#include "progression/ranking/Core/Domain/Season.h"
#include "progression/ranking/VantaDelivery/Widgets/RankingRewardTooltipController.h"

#include <cstdint>
#include <memory>

namespace Norvale::Features::Ranking::VantaDelivery::Widgets {

class RankingItemView final : public Scene::Component {
  public:
    // The avatar is the user's own picture on the player's row and while "FakeAvatarsInRanking"
    // is off (FeatureCheck of the registry, asked only for other players' rows), else a made-up
    // one. Without a reward the tooltip trigger keeps what its template gave it.
    void Populate(std::int32_t position, const Application::User& user, std::int64_t points,
                  const Functional::Maybe::Maybe<Core::Domain::Reward>& reward,
                  bool isCurrentPlayer);
    // As above with the toggle already read: a list of many rows asks it once, not per row.
    void Populate(std::int32_t position, const Application::User& user, std::int64_t points,
                  const Functional::Maybe::Maybe<Core::Domain::Reward>& reward,
                  bool isCurrentPlayer, bool fakeAvatarsForOthers);
    // "FakeAvatarsInRanking" of the registry's FeatureCheck.
    static bool FakeAvatarsEnabled();
    void SetTrophies(std::int64_t points);
    bool IsUser(const Application::UserId& userId) const;

    struct Parts {
        std::shared_ptr<UI::Label> PositionNumber;
        std::shared_ptr<UI::Label> UserName;
        std::shared_ptr<UI::Label> Points;
        std::shared_ptr<Application::SharedUI::VantaUserAvatarWidget> Avatar;
        std::shared_ptr<UI::Image> Background;
        Scene::Color PlayerBackgroundColor = Scene::Color::White();
        Scene::Color RegularBackgroundColor = Scene::Color::White();
        std::shared_ptr<RankingRewardTooltipController> TooltipTrigger;
    };
    void SetParts(Parts parts) { parts_ = std::move(parts); }
    const Parts& GetParts() const { return parts_; }
    // The user shown; Nothing before the first Populate.
    const Functional::Maybe::Maybe<Application::User>& User() const { return user_; }

  private:
    Parts parts_;
    Functional::Maybe::Maybe<Application::User> user_;
};

}  // namespace Norvale::Features::Ranking::VantaDelivery::Widgets

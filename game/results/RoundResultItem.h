#pragma once
// One row of the round result standings: the racer's avatar, name and car preview.

#include "app/shared/ui/avatar/VantaUserAvatarWidget.h"
#include "core/maybe/Maybe.h"
#include "game/race/Core/Domain/Player.h"
#include "platform_if/scene/Component.h"
#include "platform_if/ui/Text.h"

#include <memory>

namespace Norvale::Features::Gameplay::RoundResult {

class RoundResultItem final : public Scene::Component {
  public:
    struct Parts {
        std::shared_ptr<Application::SharedUI::VantaUserAvatarWidget> avatar;
        std::shared_ptr<UI::RichText> title;
    };

    explicit RoundResultItem(Parts parts) : parts_(std::move(parts)) {}

    // Shows the racer: picture, display name, and the car in its race animation.
    RoundResultItem& Populate(const Core::Domain::Player& player);
    RoundResultItem& Crash();
    RoundResultItem& Celebrate();

    // Same user id as `player`, when this row shows a racer and `player` is present.
    bool IsPlayer(const Functional::Maybe::Maybe<Core::Domain::Player>& player) const;

    const Functional::Maybe::Maybe<Core::Domain::Player>& Player() const { return player_; }
    const Parts& GetParts() const { return parts_; }

  private:
    Parts parts_;
    Functional::Maybe::Maybe<Core::Domain::Player> player_;
};

}  // namespace Norvale::Features::Gameplay::RoundResult

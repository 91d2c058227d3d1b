#pragma once
// One row of the round result standings: the racer's avatar, name and car preview.

#include "app/shared/ui/avatar/VantaUserAvatarWidget.h"
#include "core/maybe/Maybe.h"
#include "game/carrace/VantaUICarView.h"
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
        std::shared_ptr<CarRace::VantaUICarView> car;
    };

    explicit RoundResultItem(Parts parts) : parts_(std::move(parts)) {}

    // Shows the racer: picture, display name, and the car in its race animation.
    RoundResultItem& Populate(const Core::Domain::Player& player);
    // The car's crash or celebration; nothing when the preview holds no car.
    RoundResultItem& Crash();
    RoundResultItem& Celebrate();

    // Same user id as `player`, when this row shows a racer and `player` is present.
    bool IsPlayer(const Functional::Maybe::Maybe<Core::Domain::Player>& player) const;

    const Functional::Maybe::Maybe<Core::Domain::Player>& Player() const { return player_; }
    const Parts& GetParts() const { return parts_; }

  private:
    // The car shown, null when there is none.
    std::shared_ptr<CarRace::CarView> Car() const;

    Parts parts_;
    Functional::Maybe::Maybe<Core::Domain::Player> player_;
};

}  // namespace Norvale::Features::Gameplay::RoundResult

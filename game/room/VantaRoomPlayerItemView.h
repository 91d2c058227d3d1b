#pragma once
// One slot of the waiting room: a player's avatar, name and car, and the slot's animator with the
// triggers "intro" (each time a player is shown) and "startRace" (on the countdown). Its template
// sets the four fields.

#include "app/shared/ui/avatar/VantaUserAvatarWidget.h"
#include "app/shared/values/User.h"
#include "game/carrace/VantaUICarView.h"
#include "platform_if/animation/Animator.h"
#include "platform_if/scene/Component.h"
#include "platform_if/ui/Text.h"

#include <memory>

namespace Norvale::Features::Room {

class VantaRoomPlayerItemView : public Scene::Component {
  public:
    static constexpr const char* EmptyName = "...";
    static constexpr const char* IntroTrigger = "intro";
    static constexpr const char* StartRaceTrigger = "startRace";

    std::shared_ptr<Application::SharedUI::VantaUserAvatarWidget> userAvatar;
    std::shared_ptr<UI::Label> playerName;
    std::shared_ptr<Gameplay::CarRace::VantaUICarView> car;
    std::shared_ptr<Animation::Animator> animator;

    // The name becomes "..."; the avatar and the car stay.
    void Clear();
    void Show(const Application::User& user);
    void StartRace();
};

}  // namespace Norvale::Features::Room

#pragma once
// The pencil next to the player's name: logs "view_pencil", then opens the settings popup. It
// sits on an object that carries a button.

#include "platform_if/scene/Component.h"

namespace Norvale::Gameplay::Hud {

class EditUsernameButton final : public Scene::Component {
  public:
    static constexpr const char* ViewPencilEvent = "view_pencil";

  protected:
    void Awake() override;
};

}  // namespace Norvale::Gameplay::Hud

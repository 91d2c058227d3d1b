#pragma once
// Marks an object that exists only while the menu is laid out (a guide, a sample row): the object
// destroys itself as soon as it is created in the running game.

#include "platform_if/scene/Component.h"

namespace Norvale::Features::Debug {

class SelfDestroyAtStart : public Scene::Component {
  protected:
    void Awake() override;
};

}  // namespace Norvale::Features::Debug

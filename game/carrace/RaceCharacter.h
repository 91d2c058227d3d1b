#pragma once
// The driver figure of a car: its animator's four triggers, fired by the car's animations.

#include "platform_if/animation/Animator.h"
#include "platform_if/scene/Component.h"

#include <memory>

namespace Norvale::Features::Gameplay::CarRace {

class RaceCharacter : public Scene::Component {
  public:
    // Set in the figure's template.
    std::shared_ptr<Animation::Animator> animator;

    void SetIdle() { Fire("idle"); }
    void SetRunning() { Fire("running"); }
    void SetWin() { Fire("win"); }
    void SetLose() { Fire("lose"); }

  private:
    void Fire(const char* trigger) {
        if (animator) animator->SetTrigger(trigger);
    }
};

}  // namespace Norvale::Features::Gameplay::CarRace

#pragma once
// A busy scene for frame-cost measurements: objects whose component turns them a little every
// frame, so each frame runs every update and moves every transform.

#include "platform_if/scene/Component.h"
#include "platform_if/scene/World.h"

namespace Norvale::Testing {

class Spinner : public Scene::Component {
  public:
    float angle = 0;

  protected:
    void Update() override {
        angle += World().DeltaTime() * 90;
        Transform().SetLocalEulerAngles({0, 0, angle});
    }
};

inline void AddSpinners(Scene::World& world, int count) {
    for (int i = 0; i < count; ++i) world.CreateObject("Spinner")->AddComponent<Spinner>();
}

}  // namespace Norvale::Testing

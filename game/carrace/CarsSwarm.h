#pragma once
// Scenery: cars that drive along their own routes behind the race. A follower is picked at
// random for a car that wants to ride one.

#include "app/shared/easings/BezierFollow.h"
#include "platform_if/scene/Component.h"

#include <memory>
#include <vector>

namespace Norvale::Features::Gameplay::CarRace {

class CarView;

class CarsSwarm : public Scene::Component {
  public:
    // Set in the scene.
    std::vector<std::shared_ptr<Application::BezierFollow>> bezierFollows;

    // One of the followers, uniformly at random (the car does not matter); null when there are
    // none.
    std::shared_ptr<Application::BezierFollow> GetFollower(const CarView& car) const;
    // The picked follower's transform; null when there are none.
    Scene::Transform* GetCarFollower(const CarView& car) const;
};

}  // namespace Norvale::Features::Gameplay::CarRace

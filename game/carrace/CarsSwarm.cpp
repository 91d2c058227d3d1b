/*
 * Picks a random follower for a car, as the object or as its transform.
 */
#include "game/carrace/CarsSwarm.h"

#include "platform_if/random/Random.h"
#include "platform_if/scene/Transform.h"

namespace Norvale::Features::Gameplay::CarRace {

std::shared_ptr<Application::BezierFollow> CarsSwarm::GetFollower(const CarView&) const {
    if (bezierFollows.empty()) return nullptr;
    // The upper bound is left out of the draw: with 3 followers the index is 0, 1 or 2.
    const int index = Engine::Random::Range(0, static_cast<int>(bezierFollows.size()));
    return bezierFollows[static_cast<std::size_t>(index)];
}

Scene::Transform* CarsSwarm::GetCarFollower(const CarView& car) const {
    const auto follower = GetFollower(car);
    return follower ? &follower->Transform() : nullptr;
}

}  // namespace Norvale::Features::Gameplay::CarRace

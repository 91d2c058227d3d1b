/*
 * Hands the world the rater's templates and, in a separate later call, creates a named object
 * whose one added component is the metrics handler.
 */
#include "game/startup/GameScene.h"

#include "progression/metrics/VantaMetricsHandler.h"
#include "progression/rater/RaterTemplates.h"

namespace Norvale::Application {

void RegisterGameTemplates(Scene::World& world) {
    Features::Rater::RegisterRaterTemplates(world);
}

void AddGameSceneObjects(Scene::World& world) {
    world.CreateObject(MetricsHandlerObjectName)
        ->AddComponent<Features::Metrics::VantaMetricsHandler>();
}

}  // namespace Norvale::Application

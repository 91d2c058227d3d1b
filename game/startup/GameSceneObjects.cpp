/*
 * Creates a new named object with the metrics handler at each call, so call it once per scene
 * load.
 */
#include "game/startup/GameSceneObjects.h"

#include "progression/metrics/VantaMetricsHandler.h"

namespace Norvale::Application {

void AddGameSceneObjects(Scene::World& world) {
    world.CreateObject(MetricsHandlerObjectName)
        ->AddComponent<Features::Metrics::VantaMetricsHandler>();
}

}  // namespace Norvale::Application

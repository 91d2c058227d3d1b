#pragma once
// The game metrics handler in the scene: when it wakes it builds MetricHandlerPresenter from the
// registry's metrics service, bus, user id provider, device storage and live data, and keeps no
// hold on it. The start scene has exactly one, made after the modules are initialised; a second
// one would log every event twice.

#include "platform_if/scene/Component.h"

namespace Norvale::Features::Metrics {

class VantaMetricsHandler final : public Scene::Component {
  protected:
    void Awake() override;
};

}  // namespace Norvale::Features::Metrics

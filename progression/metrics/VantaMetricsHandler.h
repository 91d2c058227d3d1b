#pragma once
// The game metrics handler in the scene: when it wakes it builds MetricHandlerPresenter from the
// registry's metrics service, bus, user id provider, device storage and live data, and keeps no
// hold on it. The start scene has exactly one, made after the modules are initialised; a second
// one would log every event twice.
//
// The presenter listens for the life of the scene. When the scene goes (it is loaded afresh, or
// the client stops) the handler ends the presenter's subscriptions: the old bus would otherwise
// keep it, the old metrics service and the old error manager alive, and the error manager would
// go on forwarding engine errors to it.
//
// - The game metrics handler is the start scene's one `Metrics::VantaMetricsHandler` object
//   ("MetricsHandler"), made by `AddGameSceneObjects` (`game/startup/GameSceneObjects.h`), which
//   `RegisterMainScene` runs after the start-up component. Never add another: each would log every
//   race event again. It ends its subscriptions only when its scene goes.

#include "platform_if/rx/CompositeDisposable.h"
#include "platform_if/scene/Component.h"

#include <memory>

namespace Norvale::Features::Metrics {

class VantaMetricsHandler final : public Scene::Component {
  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    std::shared_ptr<Reactive::CompositeDisposable> subscriptions_;
};

}  // namespace Norvale::Features::Metrics

#pragma once
// The application bus over the single-stream bus: every publication is first written to the
// console as "EventBus => published " and the topic, then delivered.

#include "app/shared/bus/ApplicationEventBus.h"
#include "core/eventbus/SingleStreamEventBus.h"

namespace Norvale::Application {

class VantaApplicationEventBus final : public ApplicationEventBus {
  public:
    void PublishEvent(const EventBus::Event& event) override;
    Reactive::Observable<EventBus::Event> Events(const std::string& topic) const override;

  private:
    EventBus::SingleStreamEventBus bus_;
};

}  // namespace Norvale::Application

/*
 * Forwards both operations to one inner bus; a publication's console line comes before delivery,
 * so it remains even when a subscriber throws.
 */
#include "app/shared/bus/VantaApplicationEventBus.h"

#include "platform_if/log/ConsoleLog.h"

namespace Norvale::Application {

void VantaApplicationEventBus::PublishEvent(const EventBus::Event& event) {
    Engine::ConsoleLog::Info("EventBus => published " + event.Topic());
    bus_.PublishEvent(event);
}

Reactive::Observable<EventBus::Event> VantaApplicationEventBus::Events(
    const std::string& topic) const {
    return bus_.Events(topic);
}

}  // namespace Norvale::Application

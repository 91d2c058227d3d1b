#pragma once
// The application's one event bus: features announce what happened under a topic, and whoever
// cares subscribes to the topic. Start-up registers one `VantaApplicationEventBus` under this
// interface, so every presenter, service and component resolves the same bus.
//
//   bus->Publish(UserNameUpdatedEvent{"Racer"});
//   auto handle = bus->Get<UserNameUpdatedEvent>()
//                     .Subscribe([](const UserNameUpdatedEvent& e) { ... });
//   bus->Get<Maybe<ReturnToHomeEvent>>(ReturnToHomeEvent::Topic)   // Nothing for an absent payload
//
// The typed layer (`Publish`, `Get<T>`, `Get`, `GetJsonObject`) is the event bus's: payloads travel
// as JSON text, camelCase on the wire, read back without regard to case, and each subscriber
// decodes its own copy. Delivery is synchronous on the caller's thread, in subscription order,
// depth-first for nested publishes; a subscriber's failure returns to `Publish` and later
// subscribers miss that event.

#include "core/eventbus/IEventBus.h"

namespace Norvale::Application {

class ApplicationEventBus : public EventBus::IEventBus {};

}  // namespace Norvale::Application

#pragma once
// An in-process publish and subscribe channel by topic. Publishing delivers synchronously, on
// the publisher's thread, to every subscription of the topic in the order they were made, and
// returns when all have run; a subscription sees only events published after it was made.
//
//   bus.Publish("CoinsDepositedEvent", CoinsDeposited{50});
//   auto handle = bus.Get<CoinsDeposited>("CoinsDepositedEvent")
//                     .Subscribe([](const CoinsDeposited& e) { ... },
//                                [](std::exception_ptr) { /* the payload did not decode */ });
//
// Payloads travel as text (SingleStreamEventBusSerializer), and every subscription decodes its
// own copy. A payload that does not decode ends that subscription with the error; without an
// error handler that error, like any exception from a handler, reaches the publisher.

#include "core/eventbus/DecodedEvents.h"
#include "core/eventbus/Event.h"
#include "core/eventbus/SingleStreamEventBusSerializer.h"
#include "core/json/JsonObject.h"
#include "platform_if/rx/Observable.h"
#include "platform_if/rx/Unit.h"

#include <string>

namespace Norvale::EventBus {

class IEventBus {
  public:
    virtual ~IEventBus() = default;

    // Delivers an event whose payload is already text.
    virtual void PublishEvent(const Event& event) = 0;
    // The events of exactly that topic (letter case counts).
    virtual Reactive::Observable<Event> Events(const std::string& topic) const = 0;

    // Text travels unchanged, null (nullptr, Nothing, a null handle) as the text null, anything
    // else as compact camelCase JSON. Throws the JSON writer's error before delivering anything
    // when the value cannot be written.
    template <class T>
    void Publish(const std::string& topic, const T& data) {
        PublishEvent(Event(topic, SingleStreamEventBusSerializer::Serialize(data)));
    }

    // One decoded payload per event of the topic.
    template <class T>
    Reactive::Observable<T> Get(const std::string& topic) const {
        return Detail::Decoded<T>(Events(topic), [](const Event& event) {
            return SingleStreamEventBusSerializer::Deserialize<T>(event.Data());
        });
    }

    // One unit value per event of the topic; the payload is not looked at.
    Reactive::Observable<Reactive::Unit> Get(const std::string& topic) const {
        return Events(topic).AsUnitObservable();
    }

    // One object parsed by JsonObject::FromJson per event of the topic.
    Reactive::Observable<Json::JsonObject> GetJsonObject(const std::string& topic) const {
        return Detail::Decoded<Json::JsonObject>(Events(topic), [](const Event& event) {
            return Json::JsonObject::FromJson(event.Data());
        });
    }
};

}  // namespace Norvale::EventBus

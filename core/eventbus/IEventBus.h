#pragma once
// An in-process publish and subscribe channel by topic. Publishing delivers synchronously, on
// the publisher's thread, to every subscription of the topic in the order they were made, and
// returns when all have run; a subscription sees only events published after it was made.
//
//   bus.Publish(CoinsDepositedEvent{50, 150});              // under CoinsDepositedEvent::Topic
//   auto handle = bus.Get<CoinsDepositedEvent>()
//                     .Subscribe([](const CoinsDepositedEvent& e) { ... },
//                                [](std::exception_ptr) { /* the payload did not decode */ });
//   bus.Publish("SessionEndedEvent", nullptr);              // a topic of its own, payload null
//
// An event type names its topic (`static constexpr const char* Topic`), and the typed forms read
// it, so the topic and the payload type cannot disagree; the forms that take a topic serve
// payloads without a type of their own. Payloads travel as text (SingleStreamEventBusSerializer),
// and every subscription decodes its own copy. A payload that does not decode ends that
// subscription with the error; without an error handler that error, like any exception from a
// handler, reaches the publisher. The JSON object view (GetJsonObject) is declared here and
// defined with the bus, so publishers do not compile the object layer.

#include "core/eventbus/DecodedEvents.h"
#include "core/eventbus/Event.h"
#include "core/eventbus/SingleStreamEventBusSerializer.h"
#include "platform_if/rx/Observable.h"
#include "platform_if/rx/Unit.h"

#include <concepts>
#include <string>

namespace Norvale::Json {
class JsonObject;
}

namespace Norvale::EventBus {

// An event type that names its own topic.
template <class T>
concept TopicEvent = requires {
    { T::Topic } -> std::convertible_to<const char*>;
};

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

    // The event under its type's topic.
    template <TopicEvent T>
    void Publish(const T& data) {
        Publish(T::Topic, data);
    }

    // One decoded payload per event of the topic.
    template <class T>
    Reactive::Observable<T> Get(const std::string& topic) const {
        return Detail::Decoded<T>(Events(topic), [](const Event& event) {
            return SingleStreamEventBusSerializer::Deserialize<T>(event.Data());
        });
    }

    // One decoded event per event of its type's topic.
    template <TopicEvent T>
    Reactive::Observable<T> Get() const {
        return Get<T>(T::Topic);
    }

    // One unit value per event of the topic; the payload is not looked at.
    Reactive::Observable<Reactive::Unit> Get(const std::string& topic) const {
        return Events(topic).AsUnitObservable();
    }

    // One object parsed by JsonObject::FromJson per event of the topic.
    Reactive::Observable<Json::JsonObject> GetJsonObject(const std::string& topic) const;
};

}  // namespace Norvale::EventBus

/*
 * Sends published events through one subject and leaves it to each subscription's filter to pick
 * out its topic.
 */
#include "core/eventbus/SingleStreamEventBus.h"

namespace Norvale::EventBus {

SingleStreamEventBus::SingleStreamEventBus()
    : eventSubject_(std::make_shared<Reactive::Subject<Event>>()) {}

void SingleStreamEventBus::PublishEvent(const Event& event) {
    eventSubject_->OnNext(event);
}

Reactive::Observable<Event> SingleStreamEventBus::Events(const std::string& topic) const {
    // The filter holds its own copy of topic, because it runs after this call has returned.
    return eventSubject_->AsObservable().Where(
        [topic](const Event& event) { return event.Topic() == topic; });
}

}  // namespace Norvale::EventBus

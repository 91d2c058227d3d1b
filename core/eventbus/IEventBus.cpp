/*
 * Turns a topic's events into parsed objects; a payload that FromJson throws on ends just that
 * subscription.
 */
#include "core/eventbus/IEventBus.h"

#include "core/json/JsonObject.h"

namespace Norvale::EventBus {

Reactive::Observable<Json::JsonObject> IEventBus::GetJsonObject(const std::string& topic) const {
    return Detail::Decoded<Json::JsonObject>(
        Events(topic), [](const Event& event) { return Json::JsonObject::FromJson(event.Data()); });
}

}  // namespace Norvale::EventBus

#pragma once
// The base of a topic's payload that has no members: written as {}, read back from any object
// (its members ignored) or from null.
//
//   struct StartGameEvent : EmptyPayload {
//       static constexpr const char* Topic = "StartGame";
//   };

#include "core/json/JsonCodec.h"
#include "platform_if/runtime/TypeName.h"

#include <concepts>

namespace Norvale::Application {

struct EmptyPayload {};

}  // namespace Norvale::Application

namespace Norvale::Json {

template <class T>
requires std::derived_from<T, Application::EmptyPayload>
struct Codec<T> {
    static void Write(JsonTree& tree, const T&, const WriteOptions&) { tree = JsonTree::object(); }
    static void Read(const JsonValue& json, T& value, const ReadOptions&) {
        if (json.Kind() != JsonKind::Object && json.Kind() != JsonKind::Null) {
            Detail::ThrowCannotConvert(json, System::SimpleTypeName<T>());
        }
        value = T{};
    }
};

}  // namespace Norvale::Json

#pragma once
// The server's ids of a question and of an answer. An answer id also equals the bare number it
// wraps: the race presentation draws answer n in lane n - 1.

#include "core/json/JsonCodec.h"
#include "platform_if/runtime/Object.h"

#include <cstdint>
#include <string>

namespace Norvale::Features::Gameplay::Core::Domain {

class QuestionId {
  public:
    QuestionId() = default;
    explicit QuestionId(std::int64_t id) : id_(id) {}

    std::int64_t Id() const { return id_; }
    bool operator==(const QuestionId&) const = default;

  private:
    std::int64_t id_ = 0;
};

class AnswerId {
  public:
    AnswerId() = default;
    explicit AnswerId(std::int64_t id) : id_(id) {}

    std::int64_t Id() const { return id_; }

    bool operator==(const AnswerId&) const = default;
    bool operator==(std::int64_t id) const { return id_ == id; }
    std::int32_t GetHashCode() const { return System::GetHashCode(id_); }
    std::string ToString() const { return std::to_string(id_); }

  private:
    std::int64_t id_ = 0;
};

}  // namespace Norvale::Features::Gameplay::Core::Domain

namespace Norvale::Json {

// Both ids travel as {"id": n}.
template <class T>
requires std::is_same_v<T, Features::Gameplay::Core::Domain::QuestionId> ||
    std::is_same_v<T, Features::Gameplay::Core::Domain::AnswerId>
struct Codec<T> {
    static void Write(JsonTree& tree, const T& value, const WriteOptions&) {
        tree = JsonTree::object();
        tree["id"] = value.Id();
    }
    static void Read(const JsonValue& json, T& value, const ReadOptions& options) {
        if (json.Kind() != JsonKind::Object) Detail::ThrowCannotConvert(json, "Id");
        const JsonValue* id = json.AsObject()->Find("id");
        value = T(id != nullptr ? Decode<std::int64_t>(*id, options) : 0);
    }
};

}  // namespace Norvale::Json

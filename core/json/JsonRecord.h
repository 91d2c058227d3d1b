#pragma once
// A record's JSON codec from its member list. After the struct, in its namespace:
//
//   struct ItemDTO {
//       std::int64_t Id = 0;
//       std::string ItemName;
//       Maybe<std::string> Tag;
//   };
//   NORVALE_JSON_RECORD(ItemDTO, Id, ItemName, Tag)             // {"id":..,"itemName":..,"tag":..}
//
//   NORVALE_JSON_RECORD(EnvelopeDTO, (ConnectionId, "connection_id"), Type, Data)
//
// A member is named by its field (camel-cased: ItemName -> itemName, ID -> id) or by a name given
// in parentheses (camel-cased as well). Reading matches each document member to a field by its
// name exactly, then ignoring case; what happens to a document member no field matches is the
// reader's choice (ReadOptions): ignored, or an error. The macro also gives nlohmann's
// to_json/from_json for JsonTree, so `tree.get<ItemDTO>()` works.

#include "core/json/CamelCase.h"
#include "core/json/JsonCodec.h"
#include "platform_if/runtime/TypeName.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace Norvale::Json {

template <class Owner, class Member>
struct RecordField {
    const char* Name;
    Member Owner::*Pointer;
};

template <class Owner, class Member>
constexpr RecordField<Owner, Member> Field(const char* name, Member Owner::*pointer) {
    return {name, pointer};
}

template <class T>
concept Record = requires {
    NorvaleJsonFields(static_cast<const T*>(nullptr));
};

namespace Detail {

template <Record T>
constexpr auto FieldsOf() {
    return NorvaleJsonFields(static_cast<const T*>(nullptr));
}

// The JSON names of a record's fields, camel-cased once.
template <Record T>
const std::vector<std::string>& RecordNames() {
    static const std::vector<std::string> names = std::apply(
        [](const auto&... field) { return std::vector<std::string>{ToCamelCase(field.Name)...}; },
        FieldsOf<T>());
    return names;
}

// The JSON names of a record's fields under `naming`: the cached camel-cased ones when it is
// null, else resolved into `resolved`.
template <Record T>
const std::vector<std::string>& NamesUnder(const ContractResolvers::IContractResolver* naming,
                                           std::vector<std::string>& resolved) {
    if (naming == nullptr) return RecordNames<T>();
    resolved = std::apply(
        [&](const auto&... field) {
            return std::vector<std::string>{MemberName(field.Name, naming)...};
        },
        FieldsOf<T>());
    return resolved;
}

// The field a document member fills: its exact name first, then ignoring case; names.size() when
// none does.
std::size_t FindField(const std::vector<std::string>& names, std::string_view key);

[[noreturn]] void ThrowUnknownMember(std::string_view key, const std::string& type);

}  // namespace Detail

template <Record T>
struct Codec<T> {
    static void Write(JsonTree& tree, const T& value, const WriteOptions& options) {
        tree = JsonTree::object();
        std::vector<std::string> resolved;
        const auto& names = Detail::NamesUnder<T>(options.Naming, resolved);
        std::size_t index = 0;
        std::apply(
            [&](const auto&... field) {
                (Detail::AppendMember(tree, names[index++],
                                      Encode(value.*(field.Pointer), options)),
                 ...);
            },
            Detail::FieldsOf<T>());
    }

    static void Read(const JsonValue& json, T& value, const ReadOptions& options) {
        value = T{};
        if (json.IsNull()) return;
        if (json.Kind() != JsonKind::Object) Detail::ThrowCannotConvert(json, SimpleTypeName());
        std::vector<std::string> resolved;
        const auto& names = Detail::NamesUnder<T>(options.Naming, resolved);
        for (const auto& [key, member] : json.AsObject()->Members()) {
            const std::size_t index = Detail::FindField(names, key);
            if (index == names.size()) {
                if (options.UnknownMembers == MemberHandling::Error) {
                    Detail::ThrowUnknownMember(key, SimpleTypeName());
                }
                continue;
            }
            ReadField(value, index, member, options);
        }
    }

  private:
    static std::string SimpleTypeName() { return System::SimpleTypeName<T>(); }

    static void ReadField(T& value, std::size_t wanted, const JsonValue& member,
                          const ReadOptions& options) {
        std::apply(
            [&](const auto&... field) {
                std::size_t index = 0;
                (void)((index++ == wanted
                            ? (ReadInto(value.*(field.Pointer), member, options), true)
                            : false) ||
                       ...);
            },
            Detail::FieldsOf<T>());
    }

    template <class M>
    static void ReadInto(M& target, const JsonValue& member, const ReadOptions& options) {
        Codec<M>::Read(member, target, options);
    }
};

}  // namespace Norvale::Json

#define NORVALE_JSON_DETAIL_CAT(a, b) NORVALE_JSON_DETAIL_CAT_I(a, b)
#define NORVALE_JSON_DETAIL_CAT_I(a, b) a##b
#define NORVALE_JSON_DETAIL_SECOND(...) NORVALE_JSON_DETAIL_SECOND_I(__VA_ARGS__)
#define NORVALE_JSON_DETAIL_SECOND_I(a, b, ...) b
#define NORVALE_JSON_DETAIL_PROBE(...) ~, 1
#define NORVALE_JSON_DETAIL_IS_PAREN(x) NORVALE_JSON_DETAIL_SECOND(NORVALE_JSON_DETAIL_PROBE x, 0, )
#define NORVALE_JSON_DETAIL_UNPAREN(...) __VA_ARGS__

#define NORVALE_JSON_DETAIL_FIELD(type, item)                                               \
    NORVALE_JSON_DETAIL_CAT(NORVALE_JSON_DETAIL_FIELD_, NORVALE_JSON_DETAIL_IS_PAREN(item)) \
    (type, item)
#define NORVALE_JSON_DETAIL_FIELD_0(type, name) ::Norvale::Json::Field(#name, &type::name)
#define NORVALE_JSON_DETAIL_FIELD_1(type, pair) \
    NORVALE_JSON_DETAIL_FIELD_NAMED(type, NORVALE_JSON_DETAIL_UNPAREN pair)
#define NORVALE_JSON_DETAIL_FIELD_NAMED(type, ...) \
    NORVALE_JSON_DETAIL_FIELD_NAMED_I(type, __VA_ARGS__)
#define NORVALE_JSON_DETAIL_FIELD_NAMED_I(type, name, json) \
    ::Norvale::Json::Field(json, &type::name)

#define NORVALE_JSON_DETAIL_PARENS ()
#define NORVALE_JSON_DETAIL_EXPAND(...)                      \
    NORVALE_JSON_DETAIL_EXPAND3(NORVALE_JSON_DETAIL_EXPAND3( \
        NORVALE_JSON_DETAIL_EXPAND3(NORVALE_JSON_DETAIL_EXPAND3(__VA_ARGS__))))
#define NORVALE_JSON_DETAIL_EXPAND3(...)                     \
    NORVALE_JSON_DETAIL_EXPAND2(NORVALE_JSON_DETAIL_EXPAND2( \
        NORVALE_JSON_DETAIL_EXPAND2(NORVALE_JSON_DETAIL_EXPAND2(__VA_ARGS__))))
#define NORVALE_JSON_DETAIL_EXPAND2(...)                     \
    NORVALE_JSON_DETAIL_EXPAND1(NORVALE_JSON_DETAIL_EXPAND1( \
        NORVALE_JSON_DETAIL_EXPAND1(NORVALE_JSON_DETAIL_EXPAND1(__VA_ARGS__))))
#define NORVALE_JSON_DETAIL_EXPAND1(...) __VA_ARGS__
#define NORVALE_JSON_DETAIL_FOR_EACH(macro, type, ...) \
    __VA_OPT__(                                        \
        NORVALE_JSON_DETAIL_EXPAND(NORVALE_JSON_DETAIL_FOR_EACH_STEP(macro, type, __VA_ARGS__)))
#define NORVALE_JSON_DETAIL_FOR_EACH_STEP(macro, type, first, ...) \
    macro(type, first) __VA_OPT__(                                 \
        , NORVALE_JSON_DETAIL_FOR_EACH_AGAIN NORVALE_JSON_DETAIL_PARENS(macro, type, __VA_ARGS__))
#define NORVALE_JSON_DETAIL_FOR_EACH_AGAIN() NORVALE_JSON_DETAIL_FOR_EACH_STEP

// Declares the JSON codec of the record `type` from its members (see the top of this file).
#define NORVALE_JSON_RECORD(type, ...)                                                           \
    [[maybe_unused]] constexpr auto NorvaleJsonFields(const type*) {                             \
        return std::make_tuple(                                                                  \
            NORVALE_JSON_DETAIL_FOR_EACH(NORVALE_JSON_DETAIL_FIELD, type, __VA_ARGS__));         \
    }                                                                                            \
    [[maybe_unused]] inline void to_json(::Norvale::Json::JsonTree& tree, const type& value) {   \
        ::Norvale::Json::Codec<type>::Write(tree, value, {});                                    \
    }                                                                                            \
    [[maybe_unused]] inline void from_json(const ::Norvale::Json::JsonTree& tree, type& value) { \
        ::Norvale::Json::Codec<type>::Read(::Norvale::Json::FromTree(tree), value, {});          \
    }

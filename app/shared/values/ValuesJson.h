#pragma once
// The JSON form of the shared values, for the records that carry them over the event bus:
// a `UserId` is its number, a `SocialId` {"facebookId"}, a `User`
// {"userId", "socialId" (null when absent), "displayName"}.

#include "app/shared/values/SocialId.h"
#include "app/shared/values/User.h"
#include "app/shared/values/UserId.h"
#include "core/json/JsonCodec.h"
#include "core/json/JsonRecord.h"

#include <cstdint>
#include <string>

namespace Norvale::Application::Detail {

struct UserRecord {
    std::int64_t UserId = 0;
    Functional::Maybe::Maybe<std::string> SocialId;
    std::string DisplayName;
};
NORVALE_JSON_RECORD(UserRecord, UserId, SocialId, DisplayName)

}  // namespace Norvale::Application::Detail

namespace Norvale::Json {

template <>
struct Codec<Application::UserId> {
    static void Write(JsonTree& tree, const Application::UserId& value, const WriteOptions&) {
        tree = value.Id();
    }
    static void Read(const JsonValue& json, Application::UserId& value, const ReadOptions& o) {
        value = Application::UserId(Decode<std::int64_t>(json, o));
    }
};

template <>
struct Codec<Application::User> {
    static void Write(JsonTree& tree, const Application::User& value, const WriteOptions& o) {
        Application::Detail::UserRecord record{
            value.UserId().Id(), value.SocialId().Select(&Application::SocialId::FacebookId),
            value.DisplayName()};
        tree = Encode(record, o);
    }
    static void Read(const JsonValue& json, Application::User& value, const ReadOptions& o) {
        auto record = Decode<Application::Detail::UserRecord>(json, o);
        value = Application::User(
            Application::UserId(record.UserId),
            record.SocialId.Select([](const std::string& id) { return Application::SocialId(id); }),
            std::move(record.DisplayName));
    }
};

}  // namespace Norvale::Json

// libFuzzer target for JsonObject::FromJson and what reads a parsed document: whatever the text,
// parsing ends in a view or in one of the JSON layer's exceptions, the text form of a view reads
// back to the same text, and reading any member as any type never crashes.

#include "core/json/JsonArray.h"
#include "core/json/JsonObject.h"
#include "core/json/JsonObjectExtensions.h"
#include "core/json/JsonRecord.h"
#include "platform_if/runtime/Exceptions.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace FuzzRecords {

struct Player {
    std::int64_t UserId = 0;
    std::string Name;
    std::vector<int> Answers;
    Functional::Maybe::Maybe<double> Score;
};
NORVALE_JSON_RECORD(Player, UserId, Name, Answers, Score)

}  // namespace FuzzRecords

namespace {

using namespace Norvale::Json;

template <class Read>
void Try(Read read) {
    try {
        read();
    } catch (const System::Exception&) {
        // Every refusal is one of the layer's own exceptions; anything else escapes and crashes.
    }
}

void ReadEveryMember(const JsonObject& json) {
    for (const auto& member : json) {
        const std::string& key = member.first;
        Try([&] { json.GetString(key); });
        Try([&] { json.GetInt(key); });
        Try([&] { json.GetLong(key); });
        Try([&] { json.GetBool(key); });
        Try([&] { json.GetFloat(key); });
        Try([&] { json.GetDateTime(key); });
        Try([&] { json.GetTimeSpan(key); });
        Try([&] { json.GetChar(key); });
        Try([&] { json.GetObject<FuzzRecords::Player>(key); });
        Try([&] { json.GetObject<std::vector<FuzzRecords::Player>>(key); });
        Try([&] { json.GetJsonObject(key).ToString(); });
        Try([&] {
            for (const JsonObject element : json.GetJsonArray<JsonObject>(key)) element.ToString();
        });
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Try([&] { JsonObject::FromJson<FuzzRecords::Player>(text); });
    try {
        const JsonObject json = JsonObject::FromJson(text);
        const std::string written = json.ToString();
        if (JsonObject::FromJson(written).ToString() != written) std::abort();
        ReadEveryMember(json);
        Extensions::ToDictionary(json);
    } catch (const System::Exception&) {
    }
    return 0;
}

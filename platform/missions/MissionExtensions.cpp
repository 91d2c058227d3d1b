/*
 * Reads platform answers into mission objects and writes events and missions as JSON. Reading runs
 * from the outside in: ToMissions hands each array element to ToMission, which hands the nested
 * definition to ToMissionDefinition. Members are fetched through Member, which gives a value of
 * the wrong kind one common error type carrying the member's name. The record structs are the
 * shapes handed to the JSON layer; they stay inside this file and are copied to or from the domain
 * types.
 */
#include "platform/missions/MissionExtensions.h"

#include "core/json/JsonArray.h"
#include "core/json/JsonErrors.h"
#include "core/json/JsonExceptions.h"
#include "core/json/JsonRecord.h"
#include "platform/missions/MissionDates.h"
#include "platform_if/log/ConsoleLog.h"
#include "platform_if/runtime/AsciiCase.h"
#include "platform_if/runtime/Exceptions.h"
#include "platform_if/runtime/FalseWarnings.h"
#include "toolkit/web/RequestLog.h"

#include <cctype>
#include <charconv>

namespace Norvale::Platform::Missions::Infrastructure::MissionExtensions {

using Domain::Mission;
using Domain::Status;

namespace {

struct TaskRecord {
    std::string EventId;
    Missions::Parameters Parameters;
    std::int32_t Quantity = 0;
};
// Used both ways: to read "task" and, inside DefinitionRecord, to write it. The JSON names follow
// the member names, so renaming EventId would change both the input accepted and the output.
NORVALE_JSON_RECORD(TaskRecord, EventId, Parameters, Quantity)

struct RewardRecord {
    std::string Type;
    std::int32_t Amount = 0;
};
NORVALE_JSON_RECORD(RewardRecord, Type, Amount)

struct DefinitionRecord {
    std::string Id;
    std::string Title;
    std::string Description;
    std::vector<std::string> Tags;
    std::vector<RewardRecord> Reward;
    std::int32_t Cooldown = 0;
    bool IsDisposable = false;
    TaskRecord Task;
};
// Filled only by ToJson. Reading fetches the definition's members one at a time instead, which
// lets an error name "title" or "tags" rather than the whole definition.
NORVALE_JSON_RECORD(DefinitionRecord, Id, Title, Description, Tags, Reward, Cooldown, IsDisposable,
                    Task)

// The member as a T. A member that is present but of another kind is an invalid-type error,
// whether the value was a scalar of the wrong kind or a container asked for a scalar.
template <class T>
T Member(const Json::JsonObject& json, std::string_view key) {
    try {
        return json.GetObject<T>(key);
    } catch (const Json::JsonReaderException&) {
        // Only JsonReaderException is translated. The ObjectNotFoundException of a missing member
        // passes through, which keeps the two failures apart.
        throw Json::Errors::InvalidObjectTypeException(std::string(key));
    }
}

Json::JsonObject ObjectMember(const Json::JsonObject& json, std::string_view key) {
    return Member<Json::JsonObject>(json, key);
}

std::string_view Trimmed(std::string_view text) {
    // std::isspace is undefined for negative values other than EOF. Where char is signed, the byte
    // 0xC3 is -61, so it goes through unsigned char first.
    const auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    return text;
}

// An optional sign and decimal digits only.
bool IsDecimal(std::string_view text) {
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
    // Refuses a lone sign as well as empty text, so StatusOfNumber may read the first character
    // without a check.
    if (text.empty()) return false;
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

std::optional<Status> StatusOfNumber(std::string_view digits) {
    // std::from_chars accepts a leading minus but not a plus, so "+2" has to become "2".
    if (digits.front() == '+') digits.remove_prefix(1);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // A number too large for 64 bits ends here as an error code, not as a wrapped value that might
    // name a status.
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return Domain::StatusOfValue(value);
}

}  // namespace

Domain::MissionList ToMissions(const Json::JsonObject& json) {
    const auto missions = Member<Json::JsonArray<Json::JsonObject>>(json, "missions");
    Domain::MissionList list;
    list.reserve(missions.GetArrayNode()->Size());
    // An exception from one element leaves the whole call, so a caller never gets a partial list.
    for (const Json::JsonObject mission : missions) list.push_back(ToMission(mission));
    return list;
}

Mission ToMission(const Json::JsonObject& json) {
    // When several members are bad, the order of these reads decides which one is named: a bad
    // definition hides a bad progress.
    auto id = Member<std::string>(json, "id");
    auto definition = ToMissionDefinition(ObjectMember(json, "definition"));
    // Reading a Maybe lets a JSON null through as Nothing, which becomes WAITING. A missing
    // "status" member still throws.
    const auto status =
        TryParseToStatus(Member<Functional::Maybe::Maybe<std::string>>(json, "status"));
    const auto progress = Member<std::int32_t>(json, "progress");
    const auto startTime =
        MissionDates::FromUnixMilliseconds(Member<std::int64_t>(json, "startTime"));
    // A whole number outside the DateTime range is reported just like a value of the wrong kind.
    if (!startTime) throw Json::Errors::InvalidObjectTypeException("startTime");
    return Mission(std::move(id), std::move(definition), status, progress, *startTime);
}

Domain::DefinitionPtr ToMissionDefinition(const Json::JsonObject& json) {
    auto id = Member<std::string>(json, "id");
    auto title = Member<std::string>(json, "title");
    auto description = Member<std::string>(json, "description");
    auto tags = std::make_shared<const std::vector<std::string>>(
        Member<std::vector<std::string>>(json, "tags"));
    auto rewards = std::make_shared<std::vector<Domain::Reward>>();
    for (const RewardRecord reward : Member<Json::JsonArray<RewardRecord>>(json, "rewards")) {
        rewards->emplace_back(reward.Type, reward.Amount);
    }
    const auto cooldown = Member<std::int32_t>(json, "cooldown");
    const auto isDisposable = Member<bool>(json, "isDisposable");
    // The task is converted as a whole, so a fault inside it, such as an object for "quantity", is
    // reported under "task".
    auto task = Member<TaskRecord>(json, "task");
    // The moves take separate members of task, so the order in which the arguments are evaluated
    // does not matter.
    return std::make_shared<const Domain::Definition>(
        std::move(id), std::move(title), std::move(description), std::move(tags),
        std::move(rewards), cooldown, isDisposable,
        Domain::Task(std::move(task.EventId),
                     std::make_shared<const Parameters>(std::move(task.Parameters)),
                     task.Quantity));
}

Domain::MissionStatus ToMissionsStatus(const Json::JsonObject& json) {
    const auto counts = ObjectMember(json, "missionsStatus");
    // The evaluation order of the two arguments is unspecified, so when both counts are bad either
    // may be the one named.
    return Domain::MissionStatus(Member<std::int32_t>(counts, "newMissions"),
                                 Member<std::int32_t>(counts, "claimableMissions"));
}

Status TryParseToStatus(const Functional::Maybe::Maybe<std::string>& text) {
    const std::string_view value = text.HasValue() ? std::string_view(text.Value()) : "";
    // Only the comparison uses the trimmed text; the log messages quote the text as it came,
    // spaces included.
    const auto trimmed = Trimmed(value);
    // Numbers are settled before names, so "7" is logged as an unknown value and never compared
    // with the names.
    if (IsDecimal(trimmed)) {
        if (const auto status = StatusOfNumber(trimmed)) return *status;
        // Control characters are escaped so that a line break in the text cannot split the log
        // entry.
        Engine::ConsoleLog::Error(Web::Client::RequestLog::EscapeControls(value) +
                                  " is not an underlying value of the Status enumeration.");
        return Status::WAITING;
    }
    // The whole text has to equal one name, so "ACTIVE,COMPLETED" matches none.
    for (const auto status :
         {Status::WAITING, Status::ACTIVE, Status::COMPLETED, Status::CLAIMED, Status::DISCARDED}) {
        if (System::Text::EqualsIgnoreCase(trimmed, Domain::StatusName(status))) return status;
    }
    // False at -O3: see FalseWarnings.h.
    NORVALE_FALSE_GCC_CONCAT_WARNINGS_BEGIN
    Engine::ConsoleLog::Error("'" + Web::Client::RequestLog::EscapeControls(value) +
                              "' is not a member of the Status enumeration.");
    NORVALE_FALSE_GCC_CONCAT_WARNINGS_END
    return Status::WAITING;
}

Json::JsonObject ToJsonObject(const Domain::MissionEvent& missionEvent) {
    // An event built with a null map can be dereferenced here as well and gives "parameters":{}.
    return Json::JsonObject::Create()
        .Add("eventId", missionEvent.Id())
        .Add("parameters", *missionEvent.MissionParameters());
}

std::string ToJson(const Mission& mission) {
    const auto& definition = *mission.Definition();
    // The values are matched to DefinitionRecord by position, so they must follow its member
    // order. The empty braces stand for Reward, which the loop below fills.
    DefinitionRecord record{definition.Id(),
                            definition.Title(),
                            definition.Description(),
                            *definition.Tags(),
                            {},
                            definition.Cooldown(),
                            definition.IsDisposable(),
                            {definition.Task().EventId(), *definition.Task().Parameters(),
                             definition.Task().Quantity()}};
    for (const auto& reward : *definition.Reward()) {
        record.Reward.push_back({reward.Type, reward.Amount});
    }
    return Json::JsonObject::Create()
        .Add("id", mission.Id())
        .Add("definition", record)
        .Add("status", std::string(Domain::StatusName(mission.Status())))
        .Add("progress", mission.Progress())
        .Add("startTime", mission.StartTime())
        .ToString();
}

}  // namespace Norvale::Platform::Missions::Infrastructure::MissionExtensions

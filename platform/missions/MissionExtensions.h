#pragma once
// The missions platform's JSON and the library's values: answers read into missions, status
// counts and statuses; events written as request bodies. Answers are read as the platform sends
// them (camelCase members); reading stops at the first member that is missing
// (Json::Errors::ObjectNotFoundException) or of the wrong kind
// (Json::Errors::InvalidObjectTypeException), each naming the member.
//
//   auto missions = MissionExtensions::ToMissions(response.BodyAsJsonObject().Value());

#include "core/json/JsonObject.h"
#include "core/maybe/Maybe.h"
#include "platform/missions/Mission.h"

#include <string>
#include <vector>

namespace Norvale::Platform::Missions::Infrastructure::MissionExtensions {

// {"missions": [mission, ...]}, in the array's order.
Domain::MissionList ToMissions(const Json::JsonObject& json);
// {"id", "definition", "status", "progress", "startTime"}: the start time in milliseconds since
// 1970-01-01 00:00:00 UTC, the status through TryParseToStatus.
Domain::Mission ToMission(const Json::JsonObject& json);
// {"id", "title", "description", "tags", "rewards", "cooldown", "isDisposable", "task"}. The
// task is read strictly (a member other than "eventId", "parameters" and "quantity" fails it);
// the rewards leniently (names in any case, other members ignored). Each read makes new lists.
Domain::DefinitionPtr ToMissionDefinition(const Json::JsonObject& json);
// {"missionsStatus": {"newMissions", "claimableMissions"}}.
Domain::MissionStatus ToMissionsStatus(const Json::JsonObject& json);

// A status name in any letter case, or its number in decimal. Anything else gives WAITING and
// logs an error: "<n> is not an underlying value of the Status enumeration." for a number that
// names no status, "'<text>' is not a member of the Status enumeration." otherwise (Nothing, for
// a JSON null, quotes the empty text).
Domain::Status TryParseToStatus(const Functional::Maybe::Maybe<std::string>& text);

// {"eventId": id, "parameters": {...}}, the parameter keys written as the JSON layer writes map
// keys.
Json::JsonObject ToJsonObject(const Domain::MissionEvent& missionEvent);

// {"id", "definition", "status", "progress", "startTime"}: the definition with camelCase members
// (its rewards under "reward"), the status by name, the start time as ISO 8601 text. Not what
// ToMission reads.
std::string ToJson(const Domain::Mission& mission);

}  // namespace Norvale::Platform::Missions::Infrastructure::MissionExtensions

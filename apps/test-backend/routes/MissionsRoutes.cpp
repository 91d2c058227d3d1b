// The platform's missions, under "/pf/<world>/games/<game>/users/<user>/missions":
//   GET    (?status=ACTIVE,COMPLETED)        {"missions": [...]}, filtered by status names
//   POST   {"quantity", "tags", "strictTag"} {"missions": [...]}: the user's open missions with
//                                            those tags, made up to the quantity when fewer
//   GET    /status?quantity=n                {"missionsStatus": {"newMissions",
//                                            "claimableMissions"}}
//   PUT    /updates {"eventId", "parameters"} every active mission whose task the event matches
//                                            advances; COMPLETED at its quantity
//   PUT    /<mission>/claim                  601 unknown, 604 not completed
//   PUT    /<mission>/discard                601 unknown, 602 not active, 603 not disposable
//   PUT    /<mission>/reset                  601 unknown, 602 not active
// A made mission asks for three "race_won" events and gives 100 coins; it starts at once, or as
// a test sets for the missions a user is made next:
//   POST "/control/<world>/missions/<game>/<user>" {"quantity": n, "startsInMs": ms}
// (either member may be left out). A mission whose start lies ahead is WAITING, and ACTIVE from
// the first request after its start. Every request of the platform's routes is journaled under
// the route name "missions"; once a test scripts an answer there (scripted/ScriptedAnswers.h),
// every request of the world answers that instead. A body of another shape answers 400.

#include "apps/test-backend/scripted/ScriptedAnswers.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Norvale::TestBackend {
namespace {

using Json = nlohmann::ordered_json;

// Plays the missions service of a game platform from memory, with one separate state per world
// name. The platform's handlers go through Serve, which journals the request and then either gives
// the scripted answer or runs the handler on its world. Handlers reach a user's missions through
// UserMissions, which first activates the waiting ones that are due, so each status check after it
// sees the present state. The POST route makes missions, updates advance them, and claim, discard
// and reset act on a single one. The control route only changes how a user's later missions are
// made.
constexpr int MissionNotFound = 601;
constexpr int MissionNotActive = 602;
constexpr int MissionNotDisposable = 603;
constexpr int MissionNotCompleted = 604;
// A test server answers small requests only.
constexpr int MaxQuantity = 50;
// A start up to a hundred years ahead.
constexpr std::int64_t MaxStartsInMs = 3'155'760'000'000;

// A mission goes from WAITING to ACTIVE to COMPLETED to CLAIMED, or from ACTIVE to DISCARDED. The
// status texts are compared as they stand across the handlers and are also what clients receive,
// so a new or renamed status has to be changed in all those places.
struct StoredMission {
    std::string id;
    std::vector<std::string> tags;
    std::string eventId = "race_won";
    std::map<std::string, std::string> parameters;
    int quantity = 3;
    int progress = 0;
    std::string status = "ACTIVE";
    // In milliseconds since the system clock's epoch, the same scale as NowMilliseconds, as the
    // two are compared directly.
    std::int64_t startTime = 0;
    bool disposable = true;

    // A WAITING or COMPLETED mission still fills a place in the POST route's quantity. Once it is
    // CLAIMED or DISCARDED it no longer does, and the next POST makes a new one instead.
    bool IsOpen() const {
        return status == "ACTIVE" || status == "COMPLETED" || status == "WAITING";
    }

    Json ToJson() const {
        // Starts as an explicit object so that a mission without parameters gives {}; a
        // default-made Json would be written as null.
        Json parameterObject = Json::object();
        for (const auto& [key, value] : parameters) parameterObject[key] = value;
        return {
            {"id", id},
            {"definition",
             {{"id", "win-races"},
              {"title", "mission_win_races_title"},
              {"description", "mission_win_races_description"},
              {"tags", tags},
              {"rewards", Json::array({{{"type", "coins"}, {"amount", 100}}})},
              {"cooldown", 0},
              {"isDisposable", disposable},
              {"task",
               {{"eventId", eventId}, {"parameters", parameterObject}, {"quantity", quantity}}}}},
            {"status", status},
            {"progress", progress},
            {"startTime", startTime}};
    }
};

// How the next missions of a user are made.
struct NewMissions {
    // The number of events one mission asks for, not how many missions are made.
    int quantity = 3;
    std::int64_t startsInMs = 0;
};

struct MissionsWorld {
    // Counts the missions made for all games and users of the world, so their ids differ across
    // users too.
    int made = 0;
    // By game, then user.
    std::map<std::string, std::map<std::string, std::vector<StoredMission>>> missions;
    // By game, then user, like the missions.
    std::map<std::string, std::map<std::string, NewMissions>> newMissions;
};

MissionsWorld& WorldNamed(const std::string& name) {
    // Handlers run one at a time on the server's thread.
    static std::map<std::string, MissionsWorld> worlds;
    // A name not seen before gets an empty world here. References to a map's elements stay valid
    // when others are added, so callers may hold on to the result.
    return worlds[name];
}

std::int64_t NowMilliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The user's missions, those whose start has come activated.
std::vector<StoredMission>& UserMissions(MissionsWorld& world, const Request& request) {
    // Indexing creates the missing entries, so an unknown game or user simply has no missions
    // rather than being an error.
    auto& missions = world.missions[request.pathParams.at("game")][request.pathParams.at("user")];
    const auto now = NowMilliseconds();
    for (auto& mission : missions) {
        // No timer changes the status; it happens here, when the missions are next read. A handler
        // that went to world.missions directly could still find a mission WAITING after its start.
        if (mission.status == "WAITING" && mission.startTime <= now) mission.status = "ACTIVE";
    }
    return missions;
}

std::string Upper(std::string text) {
    // std::toupper is undefined for negative values other than EOF, which a plain char can hold
    // for non-ASCII bytes, hence the cast to unsigned char first.
    for (auto& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

Response MissionsAnswer(const std::vector<const StoredMission*>& missions) {
    Json list = Json::array();
    for (const auto* mission : missions) list.push_back(mission->ToJson());
    return Response::Json(200, Json{{"missions", list}}.dump());
}

Response BadRequest(const std::string& what) {
    return Response::Json(400, Json{{"error", what}}.dump());
}

// Journals the request; the scripted answer when the test set one, else `own()`.
template <class Own>
Response Serve(const Request& request, Own own) {
    const auto& worldName = request.pathParams.at("world");
    // Journaling comes before the script check and before the handler looks at the body, so
    // scripted and malformed requests are recorded too. With a scripted answer the handler does
    // not run, and no mission changes.
    const auto& script = Scripted::Journal("missions", worldName, request);
    if (!script.answer.IsOwn()) return Scripted::AnswerOf(script, "{}");
    return own(WorldNamed(worldName));
}

// Gives a pointer into the vector, or null for an unknown id. Adding a mission may move the
// elements, so the pointer must not be kept across a push_back.
StoredMission* Find(std::vector<StoredMission>& missions, const std::string& id) {
    const auto found = std::ranges::find(missions, id, &StoredMission::id);
    return found == missions.end() ? nullptr : &*found;
}

bool HasTags(const StoredMission& mission, const std::vector<std::string>& tags, bool strict) {
    const auto has = [&](const std::string& tag) {
        return std::ranges::find(mission.tags, tag) != mission.tags.end();
    };
    // Without this line an empty list would match nothing when not strict, since any_of is false
    // for an empty range. For a mission tagged "daily", the tags "daily" and "weekly" match when
    // not strict but fail when strict.
    if (tags.empty()) return true;
    return strict ? std::ranges::all_of(tags, has) : std::ranges::any_of(tags, has);
}

// Must stay above the registrations, which use it in their initialisers: objects in one source
// file are initialised in the order they are defined.
const std::string missionsPath = "/pf/:world/games/:game/users/:user/missions";

const RouteRegistration list{
    "GET", missionsPath, [](const Request& request) {
        return Serve(request, [&](MissionsWorld& world) {
            std::vector<std::string> wanted;
            if (const auto query = request.QueryValue("status")) {
                std::size_t start = 0;
                // For "active,completed" (16 characters) the first comma is at 6, giving "ACTIVE"
                // and start 7; then no comma is found, the end is cut to 16, "COMPLETED" is taken
                // and start 17 ends the loop. A trailing comma adds an empty name, which matches
                // no mission.
                while (start <= query->size()) {
                    const auto comma = std::min(query->find(',', start), query->size());
                    wanted.push_back(Upper(query->substr(start, comma - start)));
                    start = comma + 1;
                }
            }
            // Pointers are enough here, as no mission is added before the answer is written.
            std::vector<const StoredMission*> found;
            for (const auto& mission : UserMissions(world, request)) {
                if (wanted.empty() || std::ranges::find(wanted, mission.status) != wanted.end()) {
                    found.push_back(&mission);
                }
            }
            return MissionsAnswer(found);
        });
    }};

const RouteRegistration getOrCreate{
    "POST", missionsPath, [](const Request& request) {
        return Serve(request, [&](MissionsWorld& world) {
            // With exceptions turned off, a text that is not JSON gives a discarded value, which
            // is_object below rejects. Each contains has to come before its [] since reading a
            // missing key of a const object is undefined.
            const auto body = Json::parse(request.body, nullptr, false);
            if (!body.is_object() || body.size() != 3 || !body.contains("quantity") ||
                !body["quantity"].is_number_integer() || !body.contains("tags") ||
                !body["tags"].is_array() || !body.contains("strictTag") ||
                !body["strictTag"].is_boolean()) {
                return BadRequest("expected quantity, tags and strictTag");
            }
            // Read as 64 bits and checked before use, so a large number is not first narrowed into
            // the allowed range.
            const auto quantity = body["quantity"].get<std::int64_t>();
            if (quantity < 0 || quantity > MaxQuantity) return BadRequest("quantity out of range");
            std::vector<std::string> tags;
            for (const auto& tag : body["tags"]) {
                if (!tag.is_string()) return BadRequest("tags are texts");
                tags.push_back(tag.get<std::string>());
            }
            const bool strict = body["strictTag"].get<bool>();

            auto& missions = UserMissions(world, request);
            // Holds indices, not pointers, because the push_back below may reallocate the vector.
            // With a quantity of 3 and matches at 0 and 2 among three missions, one is made at
            // index 3 and chosen becomes 0, 2, 3.
            std::vector<std::size_t> chosen;
            for (std::size_t i = 0; i < missions.size() && std::ssize(chosen) < quantity; ++i) {
                if (missions[i].IsOpen() && HasTags(missions[i], tags, strict)) chosen.push_back(i);
            }
            const auto& next =
                world.newMissions[request.pathParams.at("game")][request.pathParams.at("user")];
            while (std::ssize(chosen) < quantity) {
                StoredMission made;
                made.id = "mission-" + std::to_string(++world.made);
                // A made mission carries every requested tag, so it matches the same request again
                // even when strict. Repeating the request therefore returns the same missions
                // while they stay open.
                made.tags = tags.empty() ? std::vector<std::string>{"daily"} : tags;
                made.quantity = next.quantity;
                made.startTime = NowMilliseconds() + next.startsInMs;
                // With a delay of 0 the mission keeps its initial ACTIVE status.
                if (next.startsInMs > 0) made.status = "WAITING";
                missions.push_back(std::move(made));
                chosen.push_back(missions.size() - 1);
            }
            // Pointers are taken only now that the vector has stopped growing.
            std::vector<const StoredMission*> answer;
            for (const auto index : chosen) answer.push_back(&missions[index]);
            return MissionsAnswer(answer);
        });
    }};

const RouteRegistration status{
    "GET", missionsPath + "/status", [](const Request& request) {
        return Serve(request, [&](MissionsWorld& world) {
            const auto quantity = request.QueryValue("quantity");
            // The empty check is needed because all_of is true for an empty text. The number
            // itself does not limit the counts below.
            if (!quantity || quantity->empty() ||
                !std::ranges::all_of(*quantity, [](char c) { return c >= '0' && c <= '9'; })) {
                return BadRequest("expected quantity");
            }
            int fresh = 0;
            int claimable = 0;
            for (const auto& mission : UserMissions(world, request)) {
                // A mission that was reset has progress 0 and so counts as new again; a WAITING
                // one counts as neither.
                if (mission.status == "ACTIVE" && mission.progress == 0) ++fresh;
                if (mission.status == "COMPLETED") ++claimable;
            }
            return Response::Json(
                200,
                Json{{"missionsStatus", {{"newMissions", fresh}, {"claimableMissions", claimable}}}}
                    .dump());
        });
    }};

const RouteRegistration updates{
    "PUT", missionsPath + "/updates", [](const Request& request) {
        return Serve(request, [&](MissionsWorld& world) {
            const auto body = Json::parse(request.body, nullptr, false);
            if (!body.is_object() || body.size() != 2 || !body.contains("eventId") ||
                !body["eventId"].is_string() || !body.contains("parameters") ||
                !body["parameters"].is_object()) {
                return BadRequest("expected eventId and parameters");
            }
            // All parameters are checked before the loop over missions, so a refused request
            // advances none.
            std::map<std::string, std::string> parameters;
            for (const auto& [key, value] : body["parameters"].items()) {
                if (!value.is_string()) return BadRequest("parameters are texts");
                parameters[key] = value.get<std::string>();
            }
            const auto eventId = body["eventId"].get<std::string>();
            for (auto& mission : UserMissions(world, request)) {
                if (mission.status != "ACTIVE" || mission.eventId != eventId) continue;
                // Only the mission's own parameters must be found with equal values; further ones
                // in the event are ignored, and a mission without parameters matches on eventId
                // alone.
                const bool matches =
                    std::ranges::all_of(mission.parameters, [&](const auto& entry) {
                        const auto found = parameters.find(entry.first);
                        return found != parameters.end() && found->second == entry.second;
                    });
                if (!matches) continue;
                // With quantity 3 the progress goes 1, 2, 3 and the third event completes the
                // mission; later events skip it as no longer ACTIVE. Comparing with >= also
                // completes a mission of quantity 0, which the control route allows, at its first
                // event.
                if (++mission.progress >= mission.quantity) mission.status = "COMPLETED";
            }
            return Response::Json(200, "{}");
        });
    }};

const RouteRegistration claim{"PUT", missionsPath + "/:mission/claim", [](const Request& request) {
                                  return Serve(request, [&](MissionsWorld& world) {
                                      auto* mission = Find(UserMissions(world, request),
                                                           request.pathParams.at("mission"));
                                      if (mission == nullptr)
                                          return Response::Json(MissionNotFound, "{}");
                                      if (mission->status != "COMPLETED")
                                          return Response::Json(MissionNotCompleted, "{}");
                                      // A second claim then answers 604, since the status is no
                                      // longer COMPLETED.
                                      mission->status = "CLAIMED";
                                      return Response::Json(200, mission->ToJson().dump());
                                  });
                              }};

const RouteRegistration discard{
    "PUT", missionsPath + "/:mission/discard", [](const Request& request) {
        return Serve(request, [&](MissionsWorld& world) {
            auto* mission = Find(UserMissions(world, request), request.pathParams.at("mission"));
            if (mission == nullptr) return Response::Json(MissionNotFound, "{}");
            // Checked before disposable, so a mission that is neither active nor disposable
            // answers 602. One still WAITING answers 602 as well.
            if (mission->status != "ACTIVE") return Response::Json(MissionNotActive, "{}");
            if (!mission->disposable) return Response::Json(MissionNotDisposable, "{}");
            mission->status = "DISCARDED";
            return Response::Json(200, mission->ToJson().dump());
        });
    }};

const RouteRegistration reset{"PUT", missionsPath + "/:mission/reset", [](const Request& request) {
                                  return Serve(request, [&](MissionsWorld& world) {
                                      auto* mission = Find(UserMissions(world, request),
                                                           request.pathParams.at("mission"));
                                      if (mission == nullptr)
                                          return Response::Json(MissionNotFound, "{}");
                                      if (mission->status != "ACTIVE")
                                          return Response::Json(MissionNotActive, "{}");
                                      // The status and start time stay as they are. A COMPLETED
                                      // mission never gets here, so completion cannot be undone.
                                      mission->progress = 0;
                                      return Response::Json(200, "{}");
                                  });
                              }};

// Does not go through Serve, so a scripted answer for the world leaves this route working and its
// requests are not journaled under "missions".
const RouteRegistration newMissions{
    "POST", "/control/:world/missions/:game/:user", [](const Request& request) {
        const auto body = Json::parse(request.body, nullptr, false);
        const auto integer = [&](const char* member) {
            return !body.contains(member) || body[member].is_number_integer();
        };
        // is_object is tested first because the value calls below throw on anything but an object.
        if (!body.is_object() || !integer("quantity") || !integer("startsInMs")) {
            return BadRequest("expected quantity and startsInMs");
        }
        auto& next = WorldNamed(request.pathParams.at("world"))
                         .newMissions[request.pathParams.at("game")][request.pathParams.at("user")];
        // A member left out keeps the user's present setting, not the initial one: after
        // {"quantity": 5}, a body of {"startsInMs": 1000} leaves the quantity at 5.
        const auto quantity = body.value("quantity", std::int64_t{next.quantity});
        const auto startsInMs = body.value("startsInMs", next.startsInMs);
        // The upper limit on the delay also keeps its sum with the current time far from
        // overflowing 64 bits.
        if (quantity < 0 || quantity > MaxQuantity || startsInMs < 0 ||
            startsInMs > MaxStartsInMs) {
            return BadRequest("quantity or startsInMs out of range");
        }
        // Both values are stored only after both have passed, so a refused request changes
        // neither; the range check makes the narrowing to int lossless.
        next.quantity = static_cast<int>(quantity);
        next.startsInMs = startsInMs;
        return Response::Json(200, "{}");
    }};

}  // namespace
}  // namespace Norvale::TestBackend

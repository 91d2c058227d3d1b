// The race room's control channel: tests script the room and read what it recorded.
//   POST /race/control/reset                 drop every connection, forget them, default mode
//   POST /race/control/mode {"silent", "refuse"}  greet with ROOM_STATUS or not; refuse handshakes
//   POST /race/control/send {"text", "frames": [1024, 10], "connection"}   a text in those frames
//                           {"hex"} instead of "text": bytes that need not be UTF-8
//                           {"fill": n} instead of "text": n times "x"
//                           {"roomOf": n} instead of "text": a ROOM_STATUS of n players
//   POST /race/control/burst {"texts": [...], "then": "close" | "reset"}   the texts, each in one
//                           frame, queued at once, then a Close frame or a reset once written
//   POST /race/control/error {"code"}        an ERROR message (code a text, a number, or absent)
//   POST /race/control/close {"connection"}  a Close frame
//   POST /race/control/drop {"connection"}   the TCP connection cut without a Close frame
//   GET  /race/control/connections           every connection: headers, frames, open, closedBy
//   POST /race/control/race {"opponents", "rightChance", "rounds", "seed", "paced",
//                            "joinEveryMillis", "countdownMillis", "answerWindowMillis",
//                            "afterStatusMillis"}   new connections race simulated opponents
//   POST /race/control/step {"connection"}   the simulated race's next message: {"text"}
// "connection" defaults to the newest one; a command for none answers 404.

#include "apps/test-backend/RaceRoom.h"
#include "apps/test-backend/Routes.h"

#include <nlohmann/json.hpp>

namespace Norvale::TestBackend {
namespace {

using nlohmann::json;

json Body(const Request& request) {
    auto body = json::parse(request.body, nullptr, false);
    return body.is_object() ? body : json::object();
}

std::string FromHex(const std::string& hex) {
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    }
    return bytes;
}

std::string RoomOf(std::size_t players) {
    std::string text = R"({"connection_id":77,"type":"ROOM_STATUS","data":{"players":[)";
    for (std::size_t i = 0; i < players; ++i) {
        if (i > 0) text += ',';
        text += R"({"id":)" + std::to_string(i + 1) + "}";
    }
    return text + "]}}";
}

std::shared_ptr<RaceSession> Target(const json& body) {
    auto& room = RaceRoom::Instance();
    RaceConnection* connection =
        body.contains("connection") ? room.Find(body["connection"].get<long>()) : room.Latest();
    return connection != nullptr && connection->open ? connection->session.lock() : nullptr;
}

Response Command(const Request& request,
                 const std::function<void(RaceSession&, const json&)>& command) {
    const auto body = Body(request);
    const auto session = Target(body);
    if (!session) return Response::Json(404, R"({"error":"no open connection"})");
    command(*session, body);
    return Response::Json(200, "{}");
}

const RouteRegistration reset{"POST", "/race/control/reset", [](const Request&) {
                                  RaceRoom::Instance().Reset();
                                  return Response::Json(200, "{}");
                              }};

const RouteRegistration mode{"POST", "/race/control/mode", [](const Request& request) {
                                 const auto body = Body(request);
                                 auto& room = RaceRoom::Instance();
                                 room.silent = body.value("silent", false);
                                 room.refuseWith = body.value("refuse", 0);
                                 return Response::Json(200, "{}");
                             }};

const RouteRegistration send{
    "POST", "/race/control/send", [](const Request& request) {
        return Command(request, [](RaceSession& session, const json& body) {
            std::string text = body.value("text", "");
            if (body.contains("hex")) text = FromHex(body["hex"].get<std::string>());
            if (body.contains("fill")) text.assign(body["fill"].get<std::size_t>(), 'x');
            if (body.contains("roomOf")) text = RoomOf(body["roomOf"].get<std::size_t>());
            session.SendText(std::move(text), body.value("frames", std::vector<std::size_t>{}));
        });
    }};

const RouteRegistration burst{
    "POST", "/race/control/burst", [](const Request& request) {
        return Command(request, [](RaceSession& session, const json& body) {
            for (const auto& text : body.value("texts", std::vector<std::string>{})) {
                session.SendText(text, {});
            }
            const auto then = body.value("then", std::string());
            if (then == "close") session.SendClose();
            if (then == "reset") session.ResetAfterQueued();
        });
    }};

const RouteRegistration error{"POST", "/race/control/error", [](const Request& request) {
                                  return Command(
                                      request, [](RaceSession& session, const json& body) {
                                          json message{{"connection_id", 77}, {"type", "ERROR"}};
                                          if (body.contains("code"))
                                              message["data"] = {{"code", body["code"]}};
                                          session.SendText(message.dump(), {});
                                      });
                              }};

const RouteRegistration race{"POST", "/race/control/race", [](const Request& request) {
                                 const auto body = Body(request);
                                 auto& room = RaceRoom::Instance();
                                 room.race = body.get<RaceSettings>();
                                 room.pacedRace = body.value("paced", false);
                                 return Response::Json(200, "{}");
                             }};

const RouteRegistration step{"POST", "/race/control/step", [](const Request& request) {
                                 const auto session = Target(Body(request));
                                 if (!session) {
                                     return Response::Json(404,
                                                           R"({"error":"no open connection"})");
                                 }
                                 const auto text = session->Step();
                                 if (!text)
                                     return Response::Json(404, R"({"error":"no race step"})");
                                 return Response::Json(200, json{{"text", *text}}.dump());
                             }};

const RouteRegistration close{
    "POST", "/race/control/close", [](const Request& request) {
        return Command(request, [](RaceSession& session, const json&) { session.SendClose(); });
    }};

const RouteRegistration drop{
    "POST", "/race/control/drop", [](const Request& request) {
        return Command(request, [](RaceSession& session, const json&) { session.Drop(); });
    }};

const RouteRegistration connections{
    "GET", "/race/control/connections", [](const Request&) {
        json list = json::array();
        for (const auto& [id, connection] : RaceRoom::Instance().Connections()) {
            json headers = json::array();
            for (const auto& [name, value] : connection.headers) headers.push_back({name, value});
            json frames = json::array();
            for (const auto& frame : connection.frames) {
                frames.push_back(
                    {{"text", frame.text}, {"fin", frame.fin}, {"textFrame", frame.text_frame}});
            }
            list.push_back({{"id", id},
                            {"headers", headers},
                            {"frames", frames},
                            {"open", connection.open},
                            {"closedBy", connection.closedBy}});
        }
        return Response::Json(200, list.dump(-1, ' ', false, json::error_handler_t::replace));
    }};

}  // namespace
}  // namespace Norvale::TestBackend

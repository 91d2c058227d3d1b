/*
 * Drives a test's race connection against the local back-end: the control class turns each call
 * into a JSON request to the room, and the host class steps the frame loop while the sockets work.
 * Control requests go over their own HTTP client and block until answered, so they run no frame of
 * the host's loop. The host builds loop, configuration, socket factory and room control in that
 * order, then resets the room, because the back-end is shared between tests. Waiting is bounded by
 * wall time, while the virtual clock moves only through AdvanceTime.
 */
#include "testing/RaceTestHost.h"

#include "host/http/CurlHttpClient.h"
#include "testing/HttpPump.h"

#include <stdexcept>

namespace Norvale::Testing {
namespace {

Engine::HostConfiguration RoomConfiguration(const TestBackend& backend) {
    return Engine::HostConfiguration()
        .With(std::string(Engine::HostSettings::SocketHost.Key),
              "127.0.0.1:" + std::to_string(backend.WssPort()))
        .With(std::string(Engine::HostSettings::CaBundle.Key), backend.CaBundlePath());
}

}  // namespace

RaceRoomControl::RaceRoomControl(TestBackend& backend)
    : backend_(backend),
      client_(std::make_shared<Host::CurlHttpClient>(
          Host::CurlHttpSettings{.caBundlePath = backend.CaBundlePath()})) {}

RaceRoomControl::~RaceRoomControl() = default;

// Pumps the client on the calling thread until the request is done, then returns the parsed reply.
// An unfinished pump, a network error or a status other than 200 throws, with path, status and
// reply text in the message.
nlohmann::json RaceRoomControl::Call(const std::string& method, const std::string& path,
                                     const nlohmann::json& body) {
    Engine::HttpRequestOptions options{.method = method, .url = backend_.Url(path)};
    // Only a POST carries the body, so the null that Connections passes for its GET is never sent.
    if (method == "POST") options.body = body.dump();
    const auto request = client_->Create(std::move(options));
    request->Start();
    if (!PumpUntil(*client_, [&] { return request->IsDone(); }) || request->IsNetworkError() ||
        request->ResponseCode() != 200) {
        throw std::runtime_error("race room control " + path + " failed: " +
                                 std::to_string(request->ResponseCode()) + " " + request->Text());
    }
    return nlohmann::json::parse(request->Text());
}

void RaceRoomControl::Reset() {
    Call("POST", "/race/control/reset", nlohmann::json::object());
}

// Shares the mode route with Refuse; each sends only its own key.
void RaceRoomControl::SetSilent(bool silent) {
    Call("POST", "/race/control/mode", {{"silent", silent}});
}

void RaceRoomControl::Refuse(int status) {
    Call("POST", "/race/control/mode", {{"refuse", status}});
}

void RaceRoomControl::Send(const std::string& text, const std::vector<std::size_t>& frames) {
    Call("POST", "/race/control/send", {{"text", text}, {"frames", frames}});
}

// The bytes travel as hex because a JSON string must be valid UTF-8, and dumping one that is not
// would throw.
void RaceRoomControl::SendBytes(const std::string& bytes) {
    static constexpr char Digits[] = "0123456789abcdef";
    std::string hex;
    // Unsigned, since a negative char would index before Digits. Byte 0xE9 gives 14 and 9, hence
    // "e9".
    for (const unsigned char c : bytes) {
        hex += Digits[c >> 4];
        hex += Digits[c & 15];
    }
    Call("POST", "/race/control/send", {{"hex", hex}});
}

void RaceRoomControl::SendError(const nlohmann::json& code) {
    nlohmann::json body = nlohmann::json::object();
    // A null code leaves the key out of the request instead of sending it as null.
    if (!code.is_null()) body["code"] = code;
    Call("POST", "/race/control/error", body);
}

void RaceRoomControl::SendFilled(std::size_t size) {
    Call("POST", "/race/control/send", {{"fill", size}});
}

void RaceRoomControl::SendRoomOf(std::size_t players) {
    Call("POST", "/race/control/send", {{"roomOf", players}});
}

void RaceRoomControl::Burst(const std::vector<std::string>& texts, const std::string& then) {
    Call("POST", "/race/control/burst", {{"texts", texts}, {"then", then}});
}

void RaceRoomControl::Close() {
    Call("POST", "/race/control/close", nlohmann::json::object());
}

void RaceRoomControl::Drop() {
    Call("POST", "/race/control/drop", nlohmann::json::object());
}

void RaceRoomControl::Race(const nlohmann::json& settings) {
    Call("POST", "/race/control/race", settings);
}

std::string RaceRoomControl::Step() {
    // A reply without a string under "text" makes get throw.
    return Call("POST", "/race/control/step", nlohmann::json::object())["text"].get<std::string>();
}

nlohmann::json RaceRoomControl::Connections() {
    return Call("GET", "/race/control/connections", nullptr);
}

// Members are built in the order the class declares them: the socket factory needs the loop, and
// installed_ needs the factory. They go in reverse, so the loop outlives the factory.
RaceTestHost::RaceTestHost()
    : backend_(TestBackend::Shared()),
      configuration_(RoomConfiguration(backend_)),
      sockets_(std::make_shared<Host::BeastWebSocketFactory>(
          Host::BeastWebSocketSettings{.caBundlePath = backend_.CaBundlePath()}, loop_.Loop())),
      installed_(sockets_),
      room_(backend_) {
    room_.Reset();
}

RaceTestHost::~RaceTestHost() {
    // Whatever a test left connected goes before the loop and the factory do.
    Loop().RunFrames(1, Reactive::Duration::zero());
}

std::string RaceTestHost::SocketHost() const {
    return "127.0.0.1:" + std::to_string(backend_.WssPort());
}

std::string RaceTestHost::WrongNameHost() const {
    return "127.0.0.1:" + std::to_string(backend_.WssWrongNamePort());
}

// The condition is tested before the deadline, so one that already holds returns true without a
// frame, even with a zero timeout.
bool RaceTestHost::RunUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        Loop().RunFrames(1, Reactive::Duration::zero());
        // Tested again right after the frame, to skip the wait below when that frame was enough.
        if (done()) return true;
        // The short wait keeps the loop from spinning, yet lets it look again soon at a condition
        // that no socket completion triggers.
        sockets_->WaitForActivity(std::chrono::milliseconds(2));
    }
    return true;
}

// The last frame is shortened to land exactly on the duration: 1200 ms in steps of 500 runs 500,
// 500 and 200. The step must be positive, or the loop never ends; a zero duration runs no frame.
void RaceTestHost::AdvanceTime(std::chrono::milliseconds duration, std::chrono::milliseconds step) {
    while (duration.count() > 0) {
        const auto next = std::min(step, duration);
        Loop().RunFrames(1, next);
        duration -= next;
    }
}

}  // namespace Norvale::Testing

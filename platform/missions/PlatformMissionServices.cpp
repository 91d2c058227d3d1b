/*
 * Turns calls on the missions ports into REST requests and their answers back into domain values.
 * Each operation returns a cold stream: on subscription a copied endpoint fills in the path
 * template, the request goes out, and chosen platform statuses become mission exceptions. Where a
 * value is expected, the stream then moves to the service's scheduler before the body is parsed,
 * so parsing stays off the web client's delivery thread. Operations with a body build it on that
 * scheduler first. Reset and the event ignore the answer's body and yield a unit.
 */
#include "platform/missions/PlatformMissionServices.h"

#include "core/json/JsonExceptions.h"
#include "platform/missions/MissionErrors.h"
#include "platform/missions/MissionExtensions.h"
#include "platform_if/rx/Sources.h"
#include "platform_if/rx/TimeSources.h"
#include "toolkit/web/HttpReactiveExtensions.h"

#include <cctype>

namespace Norvale::Platform::Missions::Infrastructure {

using Web::Client::HttpWebRequestPtr;
using Web::Client::HttpWebResponse;
using Web::Client::Methods::HttpMethod;
using Web::Client::ReactiveExtensions::ThrowOn;

namespace {

// Refusal statuses of the platform itself, outside the standard HTTP range. A status has an effect
// only in the operations that name it in a ThrowOn; elsewhere it stays an HttpWebResponseError.
constexpr int NotFound = 601;
constexpr int NotActive = 602;
constexpr int NotDisposable = 603;
constexpr int NotCompleted = 604;

// Makes the handler that ThrowOn calls for a matching status. The HTTP error is dropped and a
// default-constructed E takes its place, so the mission exception carries nothing from the
// response.
template <class E>
auto Refusal() {
    return [](const Web::Client::Error::HttpWebResponseError&) { return E(); };
}

// Applied in the constructors, so scheduler_ is settled once and the operations need no null check
// of their own.
Reactive::SchedulerPtr OrThreadPool(Reactive::SchedulerPtr scheduler) {
    return scheduler ? std::move(scheduler) : Reactive::Schedulers::ThreadPool();
}

// Rejects a body that is not a JSON object, such as "[]" or an empty one. Called inside Select, so
// the throw ends the stream with an error instead of reaching the caller.
Json::JsonObject BodyObject(const HttpWebResponse& response) {
    return response.BodyAsJsonObject().OrElseThrow(
        [] { return Json::JsonReaderException("The answer's body is not a JSON object."); });
}

// The request is made at each subscription, so a template fault fails the stream.
template <class Make>
Reactive::Observable<HttpWebResponse> SendEach(Make make) {
    return Reactive::Defer(std::move(make));
}

// The body is built on `scheduler` when the stream is subscribed, then sent.
template <class MakeBody>
Reactive::Observable<HttpWebResponse> SendBodyEach(HttpWebRequestPtr request, MakeBody makeBody,
                                                   const Reactive::SchedulerPtr& scheduler) {
    // Start begins its work when it is called, not when its result is subscribed. Callers
    // therefore wrap this function in Defer; without that the body would be built early and just
    // once for all subscriptions.
    return Reactive::Start(std::move(makeBody), scheduler)
        .SelectMany([request = std::move(request)](const Json::JsonObject& body) {
            // Runs after the body is ready, so a failure while building it means that nothing is
            // sent.
            return request->SendJsonObject(body);
        });
}

// Joins the statuses with commas and upper-cases them, so {"active", "Completed"} gives
// "ACTIVE,COMPLETED". The comma is percent-encoded later, when the query is written. An empty list
// gives an empty string, which the caller avoids sending.
std::string StatusQuery(const std::vector<std::string>& statusQuery) {
    std::string joined;
    for (std::size_t i = 0; i < statusQuery.size(); ++i) {
        if (i > 0) joined += ',';
        for (const char c : statusQuery[i]) {
            // toupper is undefined for negative values other than EOF, and a plain char may be
            // negative, hence the cast to unsigned char first.
            joined += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
    }
    return joined;
}

}  // namespace

PlatformMissionsEndpoint::PlatformMissionsEndpoint(
    std::string apiUrl, std::string gameId, std::shared_ptr<Web::Client::IWebClient> webClient)
    : apiUrl_(std::move(apiUrl)), gameId_(std::move(gameId)), webClient_(std::move(webClient)) {
    // Tests the member, because the parameter has been moved from by now. The services build their
    // endpoint in the initializer list, so a null client makes their constructors throw too.
    if (!webClient_) throw System::ArgumentNullException("webClient");
}

// Builds the request without sending it. It may throw, so the operations call it inside a deferred
// factory, where the exception becomes the stream's error.
HttpWebRequestPtr PlatformMissionsEndpoint::Request(HttpMethod method,
                                                    const std::string& pathTemplate,
                                                    const std::string& userId,
                                                    const std::string* missionId) const {
    // Plain concatenation: the templates begin with a slash, so apiUrl_ should not end with one.
    const std::string url = apiUrl_ + pathTemplate;
    HttpWebRequestPtr request;
    switch (method) {
        case HttpMethod::Get:
            request = webClient_->Get(url);
            break;
        case HttpMethod::Post:
            request = webClient_->Post(url);
            break;
        case HttpMethod::Put:
            request = webClient_->Put(url);
            break;
        case HttpMethod::Delete:
        case HttpMethod::Patch:
            // None of the services here asks for these methods. Throwing also keeps the null
            // request from being used below.
            throw System::NotSupportedException("The missions platform takes no such request.");
    }
    request = request->ReplacePathParam("userId", userId)->ReplacePathParam("gameId", gameId_);
    // A null missionId means that the template has no such placeholder, as with the list, status
    // and event paths.
    if (missionId != nullptr) request = request->ReplacePathParam("missionId", *missionId);
    return request;
}

PlatformGetMissionsService::PlatformGetMissionsService(
    std::string apiUrl, std::string gameId, std::shared_ptr<Web::Client::IWebClient> webClient,
    Reactive::SchedulerPtr scheduler)
    : endpoint_(std::move(apiUrl), std::move(gameId), std::move(webClient)),
      scheduler_(OrThreadPool(std::move(scheduler))) {}

Reactive::Observable<Domain::MissionList> PlatformGetMissionsService::GetMissions(
    const std::string& userId, const std::vector<std::string>& statusQuery) const {
    // The lambda owns copies of everything it needs, so the stream stays usable after the service
    // and the caller's arguments are gone.
    return SendEach([endpoint = endpoint_, userId, statusQuery] {
               auto request = endpoint.Request(HttpMethod::Get, Path, userId);
               // The returned value is dropped, so this relies on AddQueryParam changing the
               // request in place. With no statuses the parameter is left out altogether instead
               // of being sent empty.
               if (!statusQuery.empty()) request->AddQueryParam("status", StatusQuery(statusQuery));
               return request->Send();
           })
        .ObserveOn(scheduler_)
        .Select([](const HttpWebResponse& response) {
            // Comes after ObserveOn, so both the check and the conversion run on scheduler_.
            return MissionExtensions::ToMissions(BodyObject(response));
        });
}

PlatformGetOrCreateMissionsService::PlatformGetOrCreateMissionsService(
    std::string apiUrl, std::string gameId, std::shared_ptr<Web::Client::IWebClient> webClient,
    Reactive::SchedulerPtr scheduler)
    : endpoint_(std::move(apiUrl), std::move(gameId), std::move(webClient)),
      scheduler_(OrThreadPool(std::move(scheduler))) {}

Reactive::Observable<Domain::MissionList> PlatformGetOrCreateMissionsService::GetOrCreateMissions(
    const std::string& userId, std::int32_t maxQuantity, const std::vector<std::string>& tags,
    bool strictTag) const {
    // Covers the building of the request as well as the body. Each subscription thus gets a fresh
    // request, and a fault in the template arrives as a stream error.
    return Reactive::Defer([endpoint = endpoint_, scheduler = scheduler_, userId, maxQuantity, tags,
                            strictTag] {
               return SendBodyEach(
                   endpoint.Request(HttpMethod::Post, Path, userId),
                   [maxQuantity, tags, strictTag] {
                       // The keys are written in this order, and the tests compare the body as
                       // text: {"quantity":3,"tags":["daily","cars"],"strictTag":true}.
                       return Json::JsonObject::Create()
                           .Add("quantity", maxQuantity)
                           .Add("tags", tags)
                           .Add("strictTag", strictTag);
                   },
                   scheduler);
           })
        .ObserveOn(scheduler_)
        .Select([](const HttpWebResponse& response) {
            return MissionExtensions::ToMissions(BodyObject(response));
        });
}

PlatformGetMissionsStatusService::PlatformGetMissionsStatusService(
    std::string apiUrl, std::string gameId, std::shared_ptr<Web::Client::IWebClient> webClient,
    Reactive::SchedulerPtr scheduler)
    : endpoint_(std::move(apiUrl), std::move(gameId), std::move(webClient)),
      scheduler_(OrThreadPool(std::move(scheduler))) {}

Reactive::Observable<Domain::MissionStatus> PlatformGetMissionsStatusService::GetMissionsStatus(
    const std::string& userId, std::int32_t maxQuantity) const {
    // The quantity travels in the query here, not in a body as it does for GetOrCreateMissions; 3
    // goes out as "quantity=3".
    return SendEach([endpoint = endpoint_, userId, maxQuantity] {
               return endpoint.Request(HttpMethod::Get, Path, userId)
                   ->AddQueryParam("quantity", std::to_string(maxQuantity))
                   ->Send();
           })
        .ObserveOn(scheduler_)
        .Select([](const HttpWebResponse& response) {
            return MissionExtensions::ToMissionsStatus(BodyObject(response));
        });
}

PlatformClaimMissionService::PlatformClaimMissionService(
    std::string apiUrl, std::string gameId, std::shared_ptr<Web::Client::IWebClient> webClient,
    Reactive::SchedulerPtr scheduler)
    : endpoint_(std::move(apiUrl), std::move(gameId), std::move(webClient)),
      scheduler_(OrThreadPool(std::move(scheduler))) {}

Reactive::Observable<Domain::Mission> PlatformClaimMissionService::Claim(
    const std::string& userId, const std::string& missionId) const {
    // The mappings come before ObserveOn and Select, so they see the HTTP error itself. Statuses
    // 602 and 603 are not named and pass through unchanged.
    return (SendEach([endpoint = endpoint_, userId, missionId] {
                // The pointer refers to the lambda's own copy of the id, and Request reads it
                // before returning, so it does not dangle.
                return endpoint.Request(HttpMethod::Put, Path, userId, &missionId)->Send();
            }) |
            ThrowOn(NotFound, Refusal<Domain::MissionNotFoundException>()) |
            ThrowOn(NotCompleted, Refusal<Domain::MissionNotCompletedException>()))
        .ObserveOn(scheduler_)
        .Select([](const HttpWebResponse& response) {
            return MissionExtensions::ToMission(BodyObject(response));
        });
}

PlatformDiscardMissionService::PlatformDiscardMissionService(
    std::string apiUrl, std::string gameId, std::shared_ptr<Web::Client::IWebClient> webClient,
    Reactive::SchedulerPtr scheduler)
    : endpoint_(std::move(apiUrl), std::move(gameId), std::move(webClient)),
      scheduler_(OrThreadPool(std::move(scheduler))) {}

Reactive::Observable<Domain::Mission> PlatformDiscardMissionService::Discard(
    const std::string& userId, const std::string& missionId) const {
    // Takes one mapping more than reset and has none for 604, which therefore reaches the
    // subscriber as the plain HTTP error.
    return (SendEach([endpoint = endpoint_, userId, missionId] {
                return endpoint.Request(HttpMethod::Put, Path, userId, &missionId)->Send();
            }) |
            ThrowOn(NotFound, Refusal<Domain::MissionNotFoundException>()) |
            ThrowOn(NotActive, Refusal<Domain::MissionNotActiveException>()) |
            ThrowOn(NotDisposable, Refusal<Domain::MissionNotDisposableException>()))
        .ObserveOn(scheduler_)
        .Select([](const HttpWebResponse& response) {
            return MissionExtensions::ToMission(BodyObject(response));
        });
}

// Takes no scheduler, since reset has no body to build and no answer to parse.
PlatformResetMissionService::PlatformResetMissionService(
    std::string apiUrl, std::string gameId, std::shared_ptr<Web::Client::IWebClient> webClient)
    : endpoint_(std::move(apiUrl), std::move(gameId), std::move(webClient)) {}

Reactive::Observable<Reactive::Unit> PlatformResetMissionService::Reset(
    const std::string& userId, const std::string& missionId) const {
    // The answer's body is never examined, so a successful status is enough even when the text is
    // not JSON. With no ObserveOn the unit arrives where the web client delivers it.
    return (SendEach([endpoint = endpoint_, userId, missionId] {
                return endpoint.Request(HttpMethod::Put, Path, userId, &missionId)->Send();
            }) |
            ThrowOn(NotFound, Refusal<Domain::MissionNotFoundException>()) |
            ThrowOn(NotActive, Refusal<Domain::MissionNotActiveException>()))
        .AsUnitObservable();
}

PlatformSendMissionEvent::PlatformSendMissionEvent(
    std::string apiUrl, std::string gameId, std::shared_ptr<Web::Client::IWebClient> webClient,
    Reactive::SchedulerPtr scheduler)
    : endpoint_(std::move(apiUrl), std::move(gameId), std::move(webClient)),
      scheduler_(OrThreadPool(std::move(scheduler))) {}

Reactive::Observable<Reactive::Unit> PlatformSendMissionEvent::SendMissionEvent(
    const std::string& userId, const Domain::MissionEvent& missionEvent) const {
    // The copied event still shares the caller's parameter map. The map is read on the scheduler
    // after subscription, so changing it meanwhile could alter the body or race with the reader.
    return Reactive::Defer([endpoint = endpoint_, scheduler = scheduler_, userId, missionEvent] {
               return SendBodyEach(
                   endpoint.Request(HttpMethod::Put, Path, userId),
                   [missionEvent] { return MissionExtensions::ToJsonObject(missionEvent); },
                   scheduler);
           })
        .AsUnitObservable();
}

}  // namespace Norvale::Platform::Missions::Infrastructure

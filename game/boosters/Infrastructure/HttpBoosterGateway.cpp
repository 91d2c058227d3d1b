/*
 * Turns the gateway's calls into HTTP requests under the signed-in user's path. Each method wraps
 * its request in Defer, so the account is read and the path built at subscription. The stream is
 * then piped through ReportHttpErrors, outside the Defer, where an error thrown while the path is
 * built arrives too. The lambdas hold copies of the shared pointers, so a stream can outlive the
 * gateway.
 */
#include "game/boosters/Infrastructure/HttpBoosterGateway.h"

#include "app/shared/errors/ErrorReporterEx.h"
#include "app/shared/values/NotSignedIn.h"
#include "core/json/JsonText.h"
#include "game/boosters/Infrastructure/BoosterInfoDTO.h"
#include "game/boosters/Infrastructure/DepositBoostersDTO.h"
#include "platform_if/rx/Rx.h"
#include "toolkit/web/HttpStatusCode.h"

#include <utility>

namespace Norvale::Features::Boosters::Infrastructure {
namespace {

using Application::Errors::ErrorReporterEx::ReportHttpErrors;
using Web::Client::HttpWebResponse;

// "/user/<id>"; reading the stored account's id throws when there is none.
std::string UserPath(const Application::UserDetailsRepository& repository) {
    return "/user/" + Application::RequireSignedIn(repository.Get()).UserId().ToString();
}

// For user 42 and game 7 this gives "/user/42/game/7/booster"; the info read (GET) and the claim
// (POST) share it.
std::string BoosterPath(const Application::UserDetailsRepository& repository, std::int64_t gameId) {
    return UserPath(repository) + "/game/" + std::to_string(gameId) + "/booster";
}

Core::Domain::BoosterInfo ReadBoosterInfo(std::int64_t gameId, const HttpWebResponse& response) {
    // A 204 answer has no body to parse, so it must be handled before the decoding; it stands for
    // a score of 0.
    if (response.StatusCode() ==
        static_cast<std::int32_t>(Web::Client::HttpStatusCode::NoContent)) {
        return {gameId, 0};
    }
    const auto dto = Json::Decode<BoosterInfoDTO>(
        Json::ParseText(response.Body().OrElse(std::string()), Json::RootKind::Object));
    // The body carries no game id, so it is taken from the request: game 7 with
    // {"boostable_score": 150} gives {7, 150}.
    return {gameId, dto.BoostableScore};
}

}  // namespace

HttpBoosterGateway::HttpBoosterGateway(
    std::shared_ptr<Application::HttpKestrundApiGateway> apiGateway,
    std::shared_ptr<Application::UserDetailsRepository> userDetailsRepository,
    std::shared_ptr<Application::Errors::ErrorReporter> errorReporter)
    : apiGateway_(std::move(apiGateway)),
      userDetailsRepository_(std::move(userDetailsRepository)),
      errorReporter_(std::move(errorReporter)) {}

Reactive::Observable<Core::Domain::BoosterInfo> HttpBoosterGateway::GetBoosterInfo(
    std::int64_t gameId) {
    return Reactive::Defer([api = apiGateway_, users = userDetailsRepository_, gameId] {
               return api->Get(BoosterPath(*users, gameId))
                   ->Send()
                   .Select([gameId](const HttpWebResponse& response) {
                       return ReadBoosterInfo(gameId, response);
                   });
           }) |
           ReportHttpErrors(errorReporter_);
}

Reactive::Observable<Reactive::Unit> HttpBoosterGateway::ClaimBooster(std::int64_t gameId) {
    return Reactive::Defer([api = apiGateway_, users = userDetailsRepository_, gameId] {
               // The answer's content is not read: AsUnitObservable turns an arrived response into
               // a bare unit.
               return api->Post(BoosterPath(*users, gameId))
                   ->AddQueryParam("payment_type", "VIDEO_REWARD")
                   ->Send(std::string("{}"))
                   .AsUnitObservable();
           }) |
           ReportHttpErrors(errorReporter_);
}

Reactive::Observable<Reactive::Unit> HttpBoosterGateway::DepositBoosters(std::int32_t amount) {
    return Reactive::Defer([api = apiGateway_, users = userDetailsRepository_, amount] {
               // Just the amount is set; the currency stays at the record's default,
               // "RIGHT_ANSWERS".
               return api->Post(UserPath(*users) + "/cars/dailybonus")
                   ->Send(Json::WriteText(Json::Encode(DepositBoostersDTO{amount})))
                   .AsUnitObservable();
           }) |
           ReportHttpErrors(errorReporter_);
}

}  // namespace Norvale::Features::Boosters::Infrastructure

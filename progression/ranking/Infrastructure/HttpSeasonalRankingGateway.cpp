/*
 * Requests the signed-in player's ranking status and turns the reply text into a domain ranking
 * through SeasonalRankingMapper.
 */
#include "progression/ranking/Infrastructure/HttpSeasonalRankingGateway.h"

#include "app/shared/errors/ErrorReporterEx.h"
#include "app/shared/values/NotSignedIn.h"
#include "platform_if/rx/Rx.h"
#include "progression/ranking/Infrastructure/SeasonalRankingMapper.h"

#include <string>
#include <utility>

namespace Norvale::Features::Ranking::Infrastructure {

HttpSeasonalRankingGateway::HttpSeasonalRankingGateway(
    std::shared_ptr<Application::HttpKestrundApiGateway> gateway,
    std::shared_ptr<Application::UserIdProvider> userIdProvider,
    std::shared_ptr<Application::Errors::ErrorReporter> errorReporter)
    : gateway_(std::move(gateway)),
      userIdProvider_(std::move(userIdProvider)),
      errorReporter_(std::move(errorReporter)) {}

Reactive::Observable<Core::Domain::SeasonalRankingPtr>
HttpSeasonalRankingGateway::GetSeasonalRanking() {
    // Defer runs this body at each subscription, so the user id is the one current at that moment.
    // The lambda holds the services and not `this`, so the stream may outlive the gateway.
    auto ranking = Reactive::Defer([gateway = gateway_, userIdProvider = userIdProvider_] {
        const auto userId = Application::RequireSignedIn(userIdProvider->GetId());
        return gateway->Get("/user/" + userId.ToString() + "/ranking/status")
            ->MaxResponseBytes(MaxAnswerBytes)
            ->Send()
            .Select([](const Web::Client::HttpWebResponse& response) {
                // A reply without a body is parsed as empty text, which is not a JSON object, so
                // it fails like any malformed reply.
                return SeasonalRankingMapper::FromReplyText(response.Body().OrElse(std::string()));
            });
    });
    // The reporting is applied outside the deferred chain, so it covers the mapping of the reply
    // as well as the request.
    return std::move(ranking) |
           Application::Errors::ErrorReporterEx::ReportHttpErrors(errorReporter_);
}

}  // namespace Norvale::Features::Ranking::Infrastructure

/*
 * Sends the player's collect for a finished season and passes on one unit once it counts as done.
 * Claim builds a stream in which the order of steps matters: the request, then the Development
 * fallback, then error reporting, then the refresh. A failure that reaches the reporting step
 * yields no unit and so starts no refresh.
 */
#include "progression/ranking/Infrastructure/HttpClaimSeasonalRankingRewardGateway.h"

#include "app/shared/errors/ErrorReporterEx.h"
#include "app/shared/values/ClientEnvironment.h"
#include "app/shared/values/NotSignedIn.h"
#include "platform_if/rx/Rx.h"

#include <utility>

namespace Norvale::Features::Ranking::Infrastructure {

HttpClaimSeasonalRankingRewardGateway::HttpClaimSeasonalRankingRewardGateway(
    std::shared_ptr<Application::HttpKestrundApiGateway> gateway,
    std::shared_ptr<Application::UserIdProvider> userIdProvider,
    std::shared_ptr<Application::Errors::ErrorReporter> errorReporter,
    std::shared_ptr<Core::Actions::RefreshSeasonalRanking> refresh)
    : HttpClaimSeasonalRankingRewardGateway(std::move(gateway), std::move(userIdProvider),
                                            std::move(errorReporter), std::move(refresh),
                                            Application::ClientEnvironment::Get()) {}

HttpClaimSeasonalRankingRewardGateway::HttpClaimSeasonalRankingRewardGateway(
    std::shared_ptr<Application::HttpKestrundApiGateway> gateway,
    std::shared_ptr<Application::UserIdProvider> userIdProvider,
    std::shared_ptr<Application::Errors::ErrorReporter> errorReporter,
    std::shared_ptr<Core::Actions::RefreshSeasonalRanking> refresh,
    Application::BuildType buildType)
    : gateway_(std::move(gateway)),
      userIdProvider_(std::move(userIdProvider)),
      errorReporter_(std::move(errorReporter)),
      refresh_(std::move(refresh)),
      buildType_(buildType) {}

Reactive::Observable<Reactive::Unit> HttpClaimSeasonalRankingRewardGateway::Claim() {
    // Deferred so that the user id is read on each subscription and a missing sign-in becomes an
    // error in the stream instead of a throw from Claim. The lambda holds its own pointers and
    // does not need this object alive.
    auto collect = Reactive::Defer([gateway = gateway_, userIdProvider = userIdProvider_] {
        const auto userId = Application::RequireSignedIn(userIdProvider->GetId());
        return gateway->Post("/user/" + userId.ToString() + "/ranking/collect")
            ->Send()
            .AsUnitObservable();
    });
    // Must come before the reporting step: the failure turns into a unit, so nothing is reported
    // and the refresh runs as after a success.
    if (buildType_ == Application::BuildType::Development) {
        collect =
            collect.Catch([](std::exception_ptr) { return Reactive::Return(Reactive::Unit{}); });
    }
    // The refresh is fetched on its own subscription: its failure must not undo a claim the
    // server has already closed.
    return (std::move(collect) |
            Application::Errors::ErrorReporterEx::ReportHttpErrors(errorReporter_))
        .Do([refresh = refresh_](Reactive::Unit) {
            // Started before the unit reaches the subscriber, and not waited for.
            refresh->Execute().Subscribe([](const Core::Domain::SeasonalRankingPtr&) {});
        });
}

}  // namespace Norvale::Features::Ranking::Infrastructure

#pragma once
// POST "/user/{id}/ranking/collect" on the game back-end. The unit passes on as soon as the
// server has taken the collect (in Development builds also when it refused it), so the reward is
// paid even when the ranking cannot be fetched afterwards; the fresh ranking is then fetched on
// its own and reports its own failure. A refused collect in other builds is reported with the
// error popup and the stream ends without a value.

#include "app/di/Constructors.h"
#include "app/shared/account/UserIdProvider.h"
#include "app/shared/errors/ErrorReporter.h"
#include "app/shared/gateways/HttpKestrundApiGateway.h"
#include "app/shared/values/BuildType.h"
#include "progression/ranking/Core/Actions/RefreshSeasonalRanking.h"
#include "progression/ranking/Core/Services/ClaimSeasonalRankingRewardGateway.h"

#include <memory>
#include <tuple>

namespace Norvale::Features::Ranking::Infrastructure {

class HttpClaimSeasonalRankingRewardGateway final
    : public Core::Services::ClaimSeasonalRankingRewardGateway {
  public:
    using Constructors = std::tuple<Application::Ctor<
        Application::HttpKestrundApiGateway, Application::UserIdProvider,
        Application::Errors::ErrorReporter, Core::Actions::RefreshSeasonalRanking>>;
    // With the build's own type.
    HttpClaimSeasonalRankingRewardGateway(
        std::shared_ptr<Application::HttpKestrundApiGateway> gateway,
        std::shared_ptr<Application::UserIdProvider> userIdProvider,
        std::shared_ptr<Application::Errors::ErrorReporter> errorReporter,
        std::shared_ptr<Core::Actions::RefreshSeasonalRanking> refresh);
    HttpClaimSeasonalRankingRewardGateway(
        std::shared_ptr<Application::HttpKestrundApiGateway> gateway,
        std::shared_ptr<Application::UserIdProvider> userIdProvider,
        std::shared_ptr<Application::Errors::ErrorReporter> errorReporter,
        std::shared_ptr<Core::Actions::RefreshSeasonalRanking> refresh,
        Application::BuildType buildType);

    Reactive::Observable<Reactive::Unit> Claim() override;

  private:
    std::shared_ptr<Application::HttpKestrundApiGateway> gateway_;
    std::shared_ptr<Application::UserIdProvider> userIdProvider_;
    std::shared_ptr<Application::Errors::ErrorReporter> errorReporter_;
    std::shared_ptr<Core::Actions::RefreshSeasonalRanking> refresh_;
    Application::BuildType buildType_;
};

}  // namespace Norvale::Features::Ranking::Infrastructure

#pragma once
// GET "/user/{id}/ranking/status" on the game back-end. Any failure, of the request or of the
// reply, is reported with the error popup and the stream ends without a value.

#include "app/di/Constructors.h"
#include "app/shared/account/UserIdProvider.h"
#include "app/shared/errors/ErrorReporter.h"
#include "app/shared/gateways/HttpKestrundApiGateway.h"
#include "progression/ranking/Core/Services/SeasonalRankingGateway.h"

#include <cstddef>
#include <memory>
#include <tuple>

namespace Norvale::Features::Ranking::Infrastructure {

class HttpSeasonalRankingGateway final : public Core::Services::SeasonalRankingGateway {
  public:
    using Constructors = std::tuple<
        Application::Ctor<Application::HttpKestrundApiGateway, Application::UserIdProvider,
                          Application::Errors::ErrorReporter>>;
    HttpSeasonalRankingGateway(std::shared_ptr<Application::HttpKestrundApiGateway> gateway,
                               std::shared_ptr<Application::UserIdProvider> userIdProvider,
                               std::shared_ptr<Application::Errors::ErrorReporter> errorReporter);

    Reactive::Observable<Core::Domain::SeasonalRankingPtr> GetSeasonalRanking() override;

    // A ranking answer holds one league's rows.
    static constexpr std::size_t MaxAnswerBytes = 256 * 1024;

  private:
    std::shared_ptr<Application::HttpKestrundApiGateway> gateway_;
    std::shared_ptr<Application::UserIdProvider> userIdProvider_;
    std::shared_ptr<Application::Errors::ErrorReporter> errorReporter_;
};

}  // namespace Norvale::Features::Ranking::Infrastructure

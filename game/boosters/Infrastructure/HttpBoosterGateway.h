#pragma once
// The booster calls on the game back-end, for the stored account:
//   GET  "/user/<id>/game/<gameId>/booster"                           the boostable score
//   POST "/user/<id>/game/<gameId>/booster?payment_type=VIDEO_REWARD"  body "{}": the claim
//   POST "/user/<id>/cars/dailybonus"  {"amount": n, "currency": "RIGHT_ANSWERS"}
// Without a stored account the stream fails before anything is sent; that failure, like every
// failed request, is reported with the error popup and the stream ends without a value.

#include "app/di/Constructors.h"
#include "app/shared/account/UserDetailsRepository.h"
#include "app/shared/errors/ErrorReporter.h"
#include "app/shared/gateways/HttpKestrundApiGateway.h"
#include "game/boosters/Core/Services/BoosterGateway.h"

#include <memory>
#include <string>
#include <tuple>

namespace Norvale::Features::Boosters::Infrastructure {

class HttpBoosterGateway final : public Core::Services::BoosterGateway {
  public:
    using Constructors = std::tuple<
        Application::Ctor<Application::HttpKestrundApiGateway, Application::UserDetailsRepository,
                          Application::Errors::ErrorReporter>>;
    HttpBoosterGateway(std::shared_ptr<Application::HttpKestrundApiGateway> apiGateway,
                       std::shared_ptr<Application::UserDetailsRepository> userDetailsRepository,
                       std::shared_ptr<Application::Errors::ErrorReporter> errorReporter);

    Reactive::Observable<Core::Domain::BoosterInfo> GetBoosterInfo(std::int64_t gameId) override;
    Reactive::Observable<Reactive::Unit> ClaimBooster(std::int64_t gameId) override;
    Reactive::Observable<Reactive::Unit> DepositBoosters(std::int32_t amount) override;

  private:
    std::shared_ptr<Application::HttpKestrundApiGateway> apiGateway_;
    std::shared_ptr<Application::UserDetailsRepository> userDetailsRepository_;
    std::shared_ptr<Application::Errors::ErrorReporter> errorReporter_;
};

}  // namespace Norvale::Features::Boosters::Infrastructure

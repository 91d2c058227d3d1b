#pragma once
// The server time from GET "/user/config" on the game back-end ("server_time_in_millis"). Any
// failure, a missing or malformed member included, is reported with the error popup and the
// stream ends without a value.

#include "app/di/Constructors.h"
#include "app/shared/clock/ServerTimeGateway.h"
#include "app/shared/errors/ErrorReporter.h"
#include "app/shared/gateways/HttpKestrundApiGateway.h"

#include <cstddef>
#include <memory>
#include <tuple>

namespace Norvale::Application {

class HttpServerTimeGateway final : public ServerTimeGateway {
  public:
    using Constructors = std::tuple<Ctor<HttpKestrundApiGateway, Errors::ErrorReporter>>;
    HttpServerTimeGateway(std::shared_ptr<HttpKestrundApiGateway> gateway,
                          std::shared_ptr<Errors::ErrorReporter> errorReporter);

    Reactive::Observable<std::int64_t> GetServerTimeMillis() override;

    // The configuration answer holds the server's time and a short list of features.
    static constexpr std::size_t MaxAnswerBytes = 64 * 1024;

  private:
    std::shared_ptr<HttpKestrundApiGateway> gateway_;
    std::shared_ptr<Errors::ErrorReporter> errorReporter_;
};

}  // namespace Norvale::Application

#pragma once
// The player's campaign from the game back-end: POST "/user/<id>/cars/abtesting/postulate" with
// the device agent header and {"platform": "Android", "isNew": <joined today>}; the answer's
// "tag" names the campaign (none when empty or null). Every failure, an answer that names no
// well-formed campaign included, is reported as an HTTP error with the error popup, and the
// stream then ends without a value.

#include "app/di/Constructors.h"
#include "app/features/FeatureInterfaces.h"
#include "app/shared/account/UserIdProvider.h"
#include "app/shared/errors/ErrorReporter.h"
#include "app/shared/gateways/HttpKestrundApiGateway.h"
#include "app/shared/metrics/MetricsService.h"

#include <cstddef>
#include <memory>
#include <string>
#include <tuple>

namespace Norvale::Features::FeatureChecker::Infrastructure {

class HttpABTestingGateway final : public Domain::ABTestingGateway {
  public:
    using Constructors = std::tuple<
        Application::Ctor<Application::HttpKestrundApiGateway, Application::UserIdProvider,
                          Features::Metrics::MetricsService, Application::Errors::ErrorReporter>>;
    HttpABTestingGateway(std::shared_ptr<Application::HttpKestrundApiGateway> gateway,
                         std::shared_ptr<Application::UserIdProvider> userIdProvider,
                         std::shared_ptr<Features::Metrics::MetricsService> metricsService,
                         std::shared_ptr<Application::Errors::ErrorReporter> errorReporter);

    // Throws System::InvalidOperationException ("value is not present") at once when no player
    // is signed in.
    Reactive::Observable<Functional::Maybe::Maybe<Domain::Campaign>> GetCampaign() const override;

    // The campaign an answer body names. Throws for a body that is not a JSON object, that has
    // no text "tag", or whose tag has fewer than three pieces.
    static Functional::Maybe::Maybe<Domain::Campaign> ReadAnswer(const std::string& body);

    // A campaign answer is one tag.
    static constexpr std::size_t MaxAnswerBytes = 16 * 1024;

  private:
    std::shared_ptr<Application::HttpKestrundApiGateway> gateway_;
    std::shared_ptr<Application::UserIdProvider> userIdProvider_;
    std::shared_ptr<Features::Metrics::MetricsService> metricsService_;
    std::shared_ptr<Application::Errors::ErrorReporter> errorReporter_;
};

}  // namespace Norvale::Features::FeatureChecker::Infrastructure

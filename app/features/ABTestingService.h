#pragma once
// The player's current A/B campaign: nothing until a refresh delivers one; a refresh that fails
// leaves it as it was. Main thread only.

#include "app/di/Constructors.h"
#include "app/features/Campaign.h"
#include "app/features/FeatureInterfaces.h"
#include "app/shared/metrics/MetricsService.h"

#include <memory>
#include <string>
#include <tuple>

namespace Norvale::Features::FeatureChecker::Domain {

class ABTestingService {
  public:
    using Constructors =
        std::tuple<Application::Ctor<ABTestingGateway, Features::Metrics::MetricsService>>;
    ABTestingService(std::shared_ptr<ABTestingGateway> gateway,
                     std::shared_ptr<Features::Metrics::MetricsService> metricsService);

    // Asks the gateway; a value it yields becomes the current campaign (logged, and its tag set
    // as the user property "ab_test_group"), then is passed on.
    Reactive::Observable<Functional::Maybe::Maybe<Campaign>> RefreshRemoteCampaign();
    Functional::Maybe::Maybe<Campaign> GetCurrentCampaign() const;
    bool IsInCampaign(const std::string& campaignId, const std::string& segment) const;
    bool IsInSegment(const std::string& segment) const;

  private:
    struct State {
        Functional::Maybe::Maybe<Campaign> Current;
    };

    std::shared_ptr<ABTestingGateway> gateway_;
    std::shared_ptr<Features::Metrics::MetricsService> metricsService_;
    // Shared with the refreshes in flight, which may outlive the service.
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace Norvale::Features::FeatureChecker::Domain

/*
 * Keeps the last campaign the gateway delivered and answers questions about it.
 * RefreshRemoteCampaign writes the shared state as values pass through, and the getters read it
 * without asking the gateway again. Until a value has arrived, both campaign checks are false.
 */
#include "app/features/ABTestingService.h"

#include "platform_if/log/ConsoleLog.h"

namespace Norvale::Features::FeatureChecker::Domain {

using Functional::Maybe::Maybe;

ABTestingService::ABTestingService(
    std::shared_ptr<ABTestingGateway> gateway,
    std::shared_ptr<Features::Metrics::MetricsService> metricsService)
    : gateway_(std::move(gateway)), metricsService_(std::move(metricsService)) {}

Reactive::Observable<Maybe<Campaign>> ABTestingService::RefreshRemoteCampaign() {
    // The work hangs on the returned stream and runs for each value that passes. It captures the
    // state and the metrics rather than `this`.
    return gateway_->GetCampaign().Do(
        [state = state_, metrics = metricsService_](const Maybe<Campaign>& campaign) {
            // A delivered Nothing is stored too, so it ends an earlier campaign; the user property
            // set for that one is left as it was.
            state->Current = campaign;
            Engine::ConsoleLog::Info(std::string("Has AB Testing campaign: ") +
                                     (campaign.HasValue() ? "True" : "False"));
            if (!campaign.HasValue()) return;
            Engine::ConsoleLog::Info("Campaign: " + campaign.Value().Tag());
            metrics->SetUserProperty("ab_test_group", campaign.Value().Tag());
        });
}

Maybe<Campaign> ABTestingService::GetCurrentCampaign() const {
    return state_->Current;
}

bool ABTestingService::IsInCampaign(const std::string& campaignId,
                                    const std::string& segment) const {
    const auto& current = state_->Current;
    // HasValue comes first, so the campaign is read only when there is one.
    return current.HasValue() && current.Value().Id() == campaignId &&
           current.Value().Segment() == segment;
}

bool ABTestingService::IsInSegment(const std::string& segment) const {
    const auto& current = state_->Current;
    return current.HasValue() && current.Value().Segment() == segment;
}

}  // namespace Norvale::Features::FeatureChecker::Domain

/*
 * Mission actions that each return a stream from MissionsService: one reads the summary, one
 * advances progress and one claims a reward. Progress is passed on only while the Missions feature
 * is enabled. A claim adds follow-up work to the service's stream: when it emits, coins are
 * deposited, the claim count goes up, and PublishEvent logs the metrics and tells the bus.
 */
#include "progression/missions/Core/Actions/MissionActions.h"

#include "app/features/Feature.h"
#include "app/shared/bus/ApplicationEvents.h"
#include "platform/analytics/data/EventCategories.h"
#include "platform_if/rx/Sources.h"

#include <string>
#include <utility>

namespace Norvale::Features::Missions::Core::Actions {

GetMissionStatus::GetMissionStatus(std::shared_ptr<Services::MissionsService> missionsService)
    : missionsService_(std::move(missionsService)) {}

Reactive::Observable<Domain::MissionSummary> GetMissionStatus::Execute() const {
    return missionsService_->GetMissionSummary();
}

IncreaseMissionProgress::IncreaseMissionProgress(
    std::shared_ptr<Services::MissionsService> missionsService,
    std::shared_ptr<FeatureChecker::Domain::FeatureCheck> featureService)
    : missionsService_(std::move(missionsService)), featureService_(std::move(featureService)) {}

Reactive::Observable<Reactive::Unit> IncreaseMissionProgress::Execute() const {
    // Checked when Execute is called, not when the stream is subscribed to, so a stream obtained
    // while the feature was on is not checked again.
    if (!featureService_->IsFeatureEnabled(FeatureChecker::Domain::Feature::Missions)) {
        // A disabled feature counts as done: the caller gets a unit, not an error, and a chain
        // built on this step carries on.
        return Reactive::ReturnUnit();
    }
    return missionsService_->IncreaseMissionProgress();
}

ClaimMissionReward::ClaimMissionReward(
    std::shared_ptr<Services::MissionsService> missionsService,
    std::shared_ptr<Repositories::MissionRepository> missionRepository,
    std::shared_ptr<Application::ApplicationEventBus> eventBus,
    std::shared_ptr<Inventory::Core::Actions::DepositCoins> depositCoins,
    std::shared_ptr<Metrics::MetricsService> metricsService)
    : missionsService_(std::move(missionsService)),
      missionRepository_(std::move(missionRepository)),
      eventBus_(std::move(eventBus)),
      depositCoins_(std::move(depositCoins)),
      metricsService_(std::move(metricsService)) {}

// The follow-up work hangs on the unit the service emits, so a claim that fails or ends without a
// value pays nothing, and neither does a stream that is never subscribed to. The mission is
// captured by value because the caller's reference may be gone by then.
Reactive::Observable<Reactive::Unit> ClaimMissionReward::Execute(
    const Domain::MissionSummary& mission) const {
    // The stream keeps its own handles of the collaborators, so it may outlive the action.
    return missionsService_->ClaimMissionReward(mission.MissionId())
        .Do([self = *this, mission](const Reactive::Unit&) {
            // The deposit comes first: if it throws, the claim is neither counted nor reported.
            self.depositCoins_->Execute(mission.CoinsReward(),
                                        Functional::Maybe::ToMaybe(std::string("mission")));
            self.missionRepository_->IncreaseClaimCount();
            self.PublishEvent(mission);
        });
}

// Runs on the copy captured by the stream's lambda, which is const there, so this method has to
// stay const.
void ClaimMissionReward::PublishEvent(const Domain::MissionSummary& mission) const {
    // The amount travels as text, so a reward of 2 boosters is logged as "2".
    metricsService_->LogEvent(
        Analytics::EventCategories::Economy(), "booster_earned",
        Functional::Maybe::ToMaybe(Metrics::MetricsProperties{
            {"amount", std::to_string(mission.BoostersReward())}, {"source", "mission"}}));
    metricsService_->LogEvent("mis_collect", Functional::Maybe::Nothing);
    // Published last, so bus handlers run after the deposit, count and metrics calls have
    // returned.
    eventBus_->Publish(Application::MissionClaimedEvent{});
}

}  // namespace Norvale::Features::Missions::Core::Actions

#pragma once
// The three use cases of missions, each built by the registry with one Execute.
//
//   getMissionStatus->Execute().Subscribe([](const MissionSummary& mission) { ... });
//   increaseMissionProgress->Execute();       // nothing is sent with the feature off
//   claimMissionReward->Execute(mission);     // pays 300 coins once the platform took it

#include "app/di/Constructors.h"
#include "app/features/FeatureInterfaces.h"
#include "app/shared/bus/ApplicationEventBus.h"
#include "app/shared/metrics/MetricsService.h"
#include "economy/inventory/Core/Actions/CoinActions.h"
#include "platform_if/rx/Observable.h"
#include "platform_if/rx/Unit.h"
#include "progression/missions/Core/Domain/MissionSummary.h"
#include "progression/missions/Core/Repositories/MissionRepository.h"
#include "progression/missions/Core/Services/MissionsService.h"

#include <memory>
#include <tuple>

namespace Norvale::Features::Missions::Core::Actions {

class GetMissionStatus {
  public:
    using Constructors = std::tuple<Application::Ctor<Services::MissionsService>>;
    explicit GetMissionStatus(std::shared_ptr<Services::MissionsService> missionsService);

    Reactive::Observable<Domain::MissionSummary> Execute() const;

  private:
    std::shared_ptr<Services::MissionsService> missionsService_;
};

class IncreaseMissionProgress {
  public:
    using Constructors = std::tuple<
        Application::Ctor<Services::MissionsService, FeatureChecker::Domain::FeatureCheck>>;
    IncreaseMissionProgress(std::shared_ptr<Services::MissionsService> missionsService,
                            std::shared_ptr<FeatureChecker::Domain::FeatureCheck> featureService);

    // The won race reported; with the missions feature off, one unit at once and nothing sent.
    Reactive::Observable<Reactive::Unit> Execute() const;

  private:
    std::shared_ptr<Services::MissionsService> missionsService_;
    std::shared_ptr<FeatureChecker::Domain::FeatureCheck> featureService_;
};

class ClaimMissionReward {
  public:
    using Constructors = std::tuple<
        Application::Ctor<Services::MissionsService, Repositories::MissionRepository,
                          Application::ApplicationEventBus, Inventory::Core::Actions::DepositCoins,
                          Metrics::MetricsService>>;
    ClaimMissionReward(std::shared_ptr<Services::MissionsService> missionsService,
                       std::shared_ptr<Repositories::MissionRepository> missionRepository,
                       std::shared_ptr<Application::ApplicationEventBus> eventBus,
                       std::shared_ptr<Inventory::Core::Actions::DepositCoins> depositCoins,
                       std::shared_ptr<Metrics::MetricsService> metricsService);

    // Claims `mission` on the platform. Once the platform took it, and before the subscriber
    // sees the unit: the mission's coins are deposited ("mission"), the claim count rises,
    // "ecn_booster_earned" and "mis_collect" are logged and "MissionClaimed" is published. A
    // refused or failed claim pays and counts nothing. No booster is deposited here.
    Reactive::Observable<Reactive::Unit> Execute(const Domain::MissionSummary& mission) const;

  private:
    void PublishEvent(const Domain::MissionSummary& mission) const;

    std::shared_ptr<Services::MissionsService> missionsService_;
    std::shared_ptr<Repositories::MissionRepository> missionRepository_;
    std::shared_ptr<Application::ApplicationEventBus> eventBus_;
    std::shared_ptr<Inventory::Core::Actions::DepositCoins> depositCoins_;
    std::shared_ptr<Metrics::MetricsService> metricsService_;
};

}  // namespace Norvale::Features::Missions::Core::Actions

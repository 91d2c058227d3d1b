#pragma once
// The game's missions over the platform's missions library of the process's platform record:
// the player has one mission at a time, asked for with the tag "intro_mission" until the first
// claim and "mission" after it; a won race is the event "race_won" with no parameters. Every
// answer is moved to the main thread before it is read.
//
// Each call reads the stored user id first: without one it throws the optional value's "value
// is not present" failure and sends nothing.

#include "app/di/Constructors.h"
#include "app/shared/account/UserIdProvider.h"
#include "app/shared/clock/ClockSynchronization.h"
#include "platform/missions/Mission.h"
#include "progression/missions/Core/Repositories/MissionRepository.h"
#include "progression/missions/Core/Services/MissionsService.h"
#include "toolkit/web/PlatformServices.h"

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>

namespace Norvale::Features::Missions::Infrastructure {

class PlatformMissionsService final : public Core::Services::MissionsService {
  public:
    static constexpr std::int32_t MaxMissions = 1;
    static constexpr const char* IntroMissionTag = "intro_mission";
    static constexpr const char* MissionTag = "mission";
    static constexpr const char* RaceWonEventId = "race_won";

    using Constructors = std::tuple<
        Application::Ctor<Platform::PlatformServices, Core::Repositories::MissionRepository,
                          Application::UserIdProvider, Application::ClockSynchronization>>;
    PlatformMissionsService(
        std::shared_ptr<Platform::PlatformServices> platformServices,
        std::shared_ptr<Core::Repositories::MissionRepository> repository,
        std::shared_ptr<Application::UserIdProvider> userIdProvider,
        std::shared_ptr<Application::ClockSynchronization> clockSynchronization);

    // Fails with System::ArgumentOutOfRangeException when the platform lists no mission, or
    // lists one in a state the game does not show (see ToDomainStatus).
    Reactive::Observable<Core::Domain::MissionSummary> GetMissionSummary() override;
    Reactive::Observable<Reactive::Unit> IncreaseMissionProgress() override;
    // Fails with the platform's MissionNotCompletedException (604) or MissionNotFoundException
    // (601) when it refuses the claim.
    Reactive::Observable<Reactive::Unit> ClaimMissionReward(const std::string& missionId) override;

    // WAITING, ACTIVE and COMPLETED keep their number; any other status throws
    // System::ArgumentOutOfRangeException whose parameter name is "status : " + the status name.
    static Core::Domain::MissionStatus ToDomainStatus(Platform::Missions::Domain::Status status);

  private:
    std::string GetMissionTag() const;
    std::string GetUserId() const;

    std::shared_ptr<Platform::PlatformServices> platformServices_;
    std::shared_ptr<Core::Repositories::MissionRepository> repository_;
    std::shared_ptr<Application::UserIdProvider> userIdProvider_;
    std::shared_ptr<Application::ClockSynchronization> clockSynchronization_;
};

}  // namespace Norvale::Features::Missions::Infrastructure

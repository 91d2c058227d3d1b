/*
 * Translates between the game's mission port and the platform's missions library. Each of the
 * three requests takes the user id, runs one of the library's actions and moves its answer to the
 * main thread, where it becomes a summary or a bare unit. The stored claim count picks the tag of
 * the mission asked for, so a claim counted elsewhere changes what the next summary request sends.
 */
#include "progression/missions/Infrastructure/PlatformMissionsService.h"

#include "platform/missions/PlatformServicesExtensions.h"
#include "platform_if/runtime/Exceptions.h"
#include "platform_if/rx/Scheduler.h"

#include <utility>
#include <vector>

namespace Norvale::Features::Missions::Infrastructure {
namespace {

using Platform::Missions::PlatformServicesExtensions;
namespace PlatformDomain = Platform::Missions::Domain;

Core::Domain::MissionSummary ToMissionSummary(
    const PlatformDomain::Mission& mission,
    const Application::ClockSynchronization& clockSynchronization) {
    // The platform gives the start in server time while the game counts down on the device's
    // clock, so without the conversion the countdown would be off by the difference between the
    // two. A status the game does not show throws here, inside the stream's mapping, and so
    // reaches the subscriber as an error.
    return Core::Domain::MissionSummary(
        mission.Id(), PlatformMissionsService::ToDomainStatus(mission.Status()),
        clockSynchronization.ServerToDevice(mission.StartTime()), mission.Progress(),
        mission.Definition()->Task().Quantity());
}

}  // namespace

PlatformMissionsService::PlatformMissionsService(
    std::shared_ptr<Platform::PlatformServices> platformServices,
    std::shared_ptr<Core::Repositories::MissionRepository> repository,
    std::shared_ptr<Application::UserIdProvider> userIdProvider,
    std::shared_ptr<Application::ClockSynchronization> clockSynchronization)
    : platformServices_(std::move(platformServices)),
      repository_(std::move(repository)),
      userIdProvider_(std::move(userIdProvider)),
      clockSynchronization_(std::move(clockSynchronization)) {}

Reactive::Observable<Core::Domain::MissionSummary> PlatformMissionsService::GetMissionSummary() {
    // Read at the call, not at subscription, so a missing id throws straight to the caller instead
    // of through the stream.
    const auto userId = GetUserId();
    // The mapping captures the clock's shared pointer and not this, so an answer that arrives
    // after the service is gone still finds a live clock.
    return PlatformServicesExtensions::Missions(platformServices_)
        ->GetOrCreateMissions()
        ->Execute(userId, MaxMissions, std::vector<std::string>{GetMissionTag()}, false)
        .ObserveOn(Reactive::Schedulers::MainThread())
        .Select([clock = clockSynchronization_](const PlatformDomain::MissionList& missions) {
            // Calling front on an empty vector is undefined, so an empty list is turned into an
            // error of the stream first.
            if (missions.empty()) {
                throw System::ArgumentOutOfRangeException("index",
                                                          "The platform listed no mission.");
            }
            return ToMissionSummary(missions.front(), *clock);
        });
}

Reactive::Observable<Reactive::Unit> PlatformMissionsService::IncreaseMissionProgress() {
    return PlatformServicesExtensions::Missions(platformServices_)
        ->SendMissionEvent()
        ->Execute(GetUserId(), RaceWonEventId,
                  std::make_shared<const Platform::Missions::Parameters>())
        .ObserveOn(Reactive::Schedulers::MainThread());
}

Reactive::Observable<Reactive::Unit> PlatformMissionsService::ClaimMissionReward(
    const std::string& missionId) {
    // The claimed mission in the answer is dropped: the caller learns only that the claim was
    // taken.
    return PlatformServicesExtensions::Missions(platformServices_)
        ->ClaimMissionReward()
        ->Execute(GetUserId(), missionId)
        .ObserveOn(Reactive::Schedulers::MainThread())
        .Select([](const PlatformDomain::Mission&) { return Reactive::Unit{}; });
}

Core::Domain::MissionStatus PlatformMissionsService::ToDomainStatus(PlatformDomain::Status status) {
    switch (status) {
        case PlatformDomain::Status::WAITING:
            return Core::Domain::MissionStatus::Waiting;
        case PlatformDomain::Status::ACTIVE:
            return Core::Domain::MissionStatus::Active;
        case PlatformDomain::Status::COMPLETED:
            return Core::Domain::MissionStatus::Completed;
        // Both leave the switch for the throw below, as would a value outside the enum.
        case PlatformDomain::Status::CLAIMED:
        case PlatformDomain::Status::DISCARDED:
            break;
    }
    throw System::ArgumentOutOfRangeException("status : " +
                                              std::string(PlatformDomain::StatusName(status)));
}

std::string PlatformMissionsService::GetMissionTag() const {
    // Worked out anew for each summary request: once the first claim moves the count from 0 to 1,
    // the next request sends "mission".
    return repository_->GetClaimCount() == 0 ? IntroMissionTag : MissionTag;
}

std::string PlatformMissionsService::GetUserId() const {
    return userIdProvider_->GetId().Value().ToString();
}

}  // namespace Norvale::Features::Missions::Infrastructure

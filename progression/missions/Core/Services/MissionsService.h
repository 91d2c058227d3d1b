#pragma once
// The game's port to the missions platform: the player's one mission, a won race reported, and
// a mission's reward claimed. Every stream delivers on the main thread.

#include "platform_if/rx/Observable.h"
#include "platform_if/rx/Unit.h"
#include "progression/missions/Core/Domain/MissionSummary.h"

#include <string>

namespace Norvale::Features::Missions::Core::Services {

class MissionsService {
  public:
    virtual ~MissionsService() = default;

    // One summary of the player's current mission, made on the platform when there is none.
    virtual Reactive::Observable<Domain::MissionSummary> GetMissionSummary() = 0;
    // One unit once the platform has counted a won race.
    virtual Reactive::Observable<Reactive::Unit> IncreaseMissionProgress() = 0;
    // One unit once the platform has taken the claim.
    virtual Reactive::Observable<Reactive::Unit> ClaimMissionReward(
        const std::string& missionId) = 0;
};

}  // namespace Norvale::Features::Missions::Core::Services

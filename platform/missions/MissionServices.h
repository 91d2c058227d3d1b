#pragma once
// The missions platform's operations, one port each. Every operation returns a cold stream that
// sends its request on each subscription and yields one value, or fails with the platform's
// refusal (the mission errors), the web client's error or the JSON layer's error.

#include "platform/missions/Mission.h"
#include "platform_if/rx/Observable.h"
#include "platform_if/rx/Unit.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Norvale::Platform::Missions::Domain {

class IGetMissionsService {
  public:
    virtual ~IGetMissionsService() = default;
    // The user's missions with one of the given statuses (any letter case), all with none.
    virtual Reactive::Observable<MissionList> GetMissions(
        const std::string& userId, const std::vector<std::string>& statusQuery) const = 0;
};

class IGetOrCreateMissionsService {
  public:
    virtual ~IGetOrCreateMissionsService() = default;
    virtual Reactive::Observable<MissionList> GetOrCreateMissions(
        const std::string& userId, std::int32_t maxQuantity, const std::vector<std::string>& tags,
        bool strictTag) const = 0;
};

class IGetMissionsStatusService {
  public:
    virtual ~IGetMissionsStatusService() = default;
    virtual Reactive::Observable<MissionStatus> GetMissionsStatus(
        const std::string& userId, std::int32_t maxQuantity) const = 0;
};

class IClaimMissionService {
  public:
    virtual ~IClaimMissionService() = default;
    // The claimed mission; MissionNotFoundException, MissionNotCompletedException.
    virtual Reactive::Observable<Mission> Claim(const std::string& userId,
                                                const std::string& missionId) const = 0;
};

class IDiscardMissionService {
  public:
    virtual ~IDiscardMissionService() = default;
    // The discarded mission; MissionNotFoundException, MissionNotActiveException,
    // MissionNotDisposableException.
    virtual Reactive::Observable<Mission> Discard(const std::string& userId,
                                                  const std::string& missionId) const = 0;
};

class IResetMissionService {
  public:
    virtual ~IResetMissionService() = default;
    // MissionNotFoundException, MissionNotActiveException.
    virtual Reactive::Observable<Reactive::Unit> Reset(const std::string& userId,
                                                       const std::string& missionId) const = 0;
};

class ISendMissionEventService {
  public:
    virtual ~ISendMissionEventService() = default;
    virtual Reactive::Observable<Reactive::Unit> SendMissionEvent(
        const std::string& userId, const MissionEvent& missionEvent) const = 0;
};

}  // namespace Norvale::Platform::Missions::Domain

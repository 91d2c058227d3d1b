#pragma once
// The missions library's per-user store of missions.

#include "platform/missions/Mission.h"
#include "platform_if/rx/Observable.h"
#include "platform_if/rx/Unit.h"

#include <string>

namespace Norvale::Platform::Missions::Domain {

class IMissionsCache {
  public:
    virtual ~IMissionsCache() = default;
    // Each mission replaces the user's mission of the same id in its place, or is appended.
    virtual Reactive::Observable<Reactive::Unit> Put(const std::string& userId,
                                                     const MissionList& missions) = 0;
    virtual Reactive::Observable<Reactive::Unit> Put(const std::string& userId,
                                                     const Mission& mission) = 0;
    // The user's missions; no value when there are none.
    virtual Reactive::Observable<MissionList> Get(const std::string& userId) = 0;
    // The user's first mission of that id; no value when there is none.
    virtual Reactive::Observable<Mission> Get(const std::string& userId,
                                              const std::string& missionId) = 0;
};

}  // namespace Norvale::Platform::Missions::Domain

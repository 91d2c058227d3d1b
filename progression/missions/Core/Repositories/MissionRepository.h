#pragma once
// The player's own mission counters, 0 until first stored: the rewards claimed so far and the
// progress the widget last showed.

#include <cstdint>

namespace Norvale::Features::Missions::Core::Repositories {

class MissionRepository {
  public:
    virtual ~MissionRepository() = default;

    // Stores the claim count plus one.
    virtual void IncreaseClaimCount() = 0;
    virtual std::int32_t GetClaimCount() = 0;
    virtual void SetLastSeenMissionProgress(std::int32_t progress) = 0;
    virtual void SetLastSeenMissionTotalProgress(std::int32_t totalProgress) = 0;
    virtual std::int32_t GetLastSeenMissionProgress() = 0;
    virtual std::int32_t GetLastSeenMissionTotalProgress() = 0;
};

}  // namespace Norvale::Features::Missions::Core::Repositories

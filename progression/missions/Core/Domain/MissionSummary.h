#pragma once
// The one mission the screens show: its id, status, start (in device time) and progress out of
// the task's quantity. Every mission pays 300 coins and shows one booster, whatever rewards the
// platform's definition lists.

#include "platform_if/runtime/DateTime.h"
#include "progression/missions/Core/Domain/MissionStatus.h"

#include <cstdint>
#include <string>
#include <utility>

namespace Norvale::Features::Missions::Core::Domain {

class MissionSummary {
  public:
    static constexpr std::int64_t CoinsRewardAmount = 300;
    static constexpr std::int64_t BoostersRewardAmount = 1;

    MissionSummary() = default;
    MissionSummary(std::string missionId, Domain::MissionStatus missionStatus,
                   System::DateTime startDate, std::int32_t currentProgress,
                   std::int32_t totalProgress)
        : missionId_(std::move(missionId)),
          missionStatus_(missionStatus),
          startDate_(startDate),
          currentProgress_(currentProgress),
          totalProgress_(totalProgress) {}

    const std::string& MissionId() const { return missionId_; }
    Domain::MissionStatus MissionStatus() const { return missionStatus_; }
    const System::DateTime& StartDate() const { return startDate_; }
    std::int32_t CurrentProgress() const { return currentProgress_; }
    // The quantity the mission's task must reach.
    std::int32_t TotalProgress() const { return totalProgress_; }
    std::int64_t CoinsReward() const { return CoinsRewardAmount; }
    std::int64_t BoostersReward() const { return BoostersRewardAmount; }

    bool operator==(const MissionSummary&) const = default;

  private:
    std::string missionId_;
    Domain::MissionStatus missionStatus_ = Domain::MissionStatus::Waiting;
    System::DateTime startDate_;
    std::int32_t currentProgress_ = 0;
    std::int32_t totalProgress_ = 0;
};

}  // namespace Norvale::Features::Missions::Core::Domain

/*
 * Ties the mission counters to three fixed storage keys. The claim count decides which tag
 * missions are requested with, and the last seen pair is where the widget's progress bar starts
 * its next animation.
 */
#pragma once
// The mission counters as per-user integers of the local store.

#include "app/di/Constructors.h"
#include "app/shared/storage/UserLocalStorage.h"
#include "progression/missions/Core/Repositories/MissionRepository.h"

#include <memory>
#include <tuple>

namespace Norvale::Features::Missions::Infrastructure {

class VantaMissionRepository final : public Core::Repositories::MissionRepository {
  public:
    // Players' stored values live under these names. With a changed key the count would read 0
    // again, and the intro mission would be asked for once more.
    static constexpr const char* ClaimsKey = "MissionClaimCount";
    // Meant to be read with the total below: 2 here and 5 there show as "2/5".
    static constexpr const char* LastSeenProgressKey = "MissionLastSeenProgress";
    static constexpr const char* LastSeenTotalProgressKey = "MissionLastSeenTotalProgress";

    using Constructors = std::tuple<Application::Ctor<Application::UserLocalStorage>>;
    explicit VantaMissionRepository(std::shared_ptr<Application::UserLocalStorage> storage);

    void IncreaseClaimCount() override;
    std::int32_t GetClaimCount() override;
    void SetLastSeenMissionProgress(std::int32_t progress) override;
    void SetLastSeenMissionTotalProgress(std::int32_t totalProgress) override;
    std::int32_t GetLastSeenMissionProgress() override;
    std::int32_t GetLastSeenMissionTotalProgress() override;

  private:
    std::shared_ptr<Application::UserLocalStorage> storage_;
};

}  // namespace Norvale::Features::Missions::Infrastructure

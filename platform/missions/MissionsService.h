#pragma once
// The missions library of one platform record: seven actions over seven services and one cache,
// each made on first need and then kept. The services use the record's API address, game code
// and web client and deliver on the thread pool; the cache (PlayerPrefsMissionsCache) is made,
// and so loaded, only when the first action that takes it is made. Reached through
// PlatformServicesExtensions::Missions(services).
//
// Each action returns the platform's answer as it comes: on a pool thread, except reset and
// send-event (main thread), so a caller moves results to the main thread before touching views.
// Refusals are Domain::MissionNot{Found,Active,Completed,Disposable}Exception (statuses 601 to
// 604 where mapped); other failures are the web client's or the JSON layer's errors.

#include "platform/missions/IMissionsCache.h"
#include "platform/missions/MissionActions.h"
#include "platform/missions/MissionServices.h"
#include "toolkit/web/PlatformServices.h"

#include <memory>
#include <mutex>

namespace Norvale::Platform::Missions {

class MissionsService {
  public:
    // Throws System::ArgumentNullException for a null record.
    explicit MissionsService(std::shared_ptr<PlatformServices> platformServices);

    std::shared_ptr<Actions::GetMissions> GetMissions();
    std::shared_ptr<Actions::GetOrCreateMissions> GetOrCreateMissions();
    std::shared_ptr<Actions::GetMissionsStatus> GetMissionsStatus();
    std::shared_ptr<Actions::ClaimMissionReward> ClaimMissionReward();
    std::shared_ptr<Actions::DiscardMission> DiscardMission();
    std::shared_ptr<Actions::ResetMission> ResetMission();
    std::shared_ptr<Actions::SendMissionEvent> SendMissionEvent();

    const std::shared_ptr<PlatformServices>& Services() const { return platformServices_; }
    // The cache, null until an action that takes it has been made.
    std::shared_ptr<Domain::IMissionsCache> CacheIfMade() const;

  private:
    // Callers hold lock_.
    const std::shared_ptr<Domain::IMissionsCache>& Cache();

    const std::shared_ptr<PlatformServices> platformServices_;
    mutable std::mutex lock_;
    std::shared_ptr<Domain::IMissionsCache> cache_;
    std::shared_ptr<Actions::GetMissions> getMissions_;
    std::shared_ptr<Actions::GetOrCreateMissions> getOrCreateMissions_;
    std::shared_ptr<Actions::GetMissionsStatus> getMissionsStatus_;
    std::shared_ptr<Actions::ClaimMissionReward> claimMissionReward_;
    std::shared_ptr<Actions::DiscardMission> discardMission_;
    std::shared_ptr<Actions::ResetMission> resetMission_;
    std::shared_ptr<Actions::SendMissionEvent> sendMissionEvent_;
    std::shared_ptr<const Domain::IGetMissionsService> getMissionsService_;
    std::shared_ptr<const Domain::IGetOrCreateMissionsService> getOrCreateMissionsService_;
    std::shared_ptr<const Domain::IGetMissionsStatusService> getMissionsStatusService_;
    std::shared_ptr<const Domain::IClaimMissionService> claimMissionService_;
    std::shared_ptr<const Domain::IDiscardMissionService> discardMissionService_;
    std::shared_ptr<const Domain::IResetMissionService> resetMissionService_;
    std::shared_ptr<const Domain::ISendMissionEventService> sendMissionEventService_;
};

}  // namespace Norvale::Platform::Missions

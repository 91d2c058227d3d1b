#pragma once
// The use cases the game reaches the missions library through, one Execute each. Every Execute
// returns its service's stream unchanged: the server's answer is the result, no local transition
// is applied and the cache is neither read nor written.
//
//   auto claim = PlatformServicesExtensions::Missions(services)->ClaimMissionReward();
//   claim->Execute("42", missionId).Subscribe(...);   // on a pool thread

#include "platform/missions/IMissionsCache.h"
#include "platform/missions/MissionServices.h"

#include <memory>
#include <string>
#include <vector>

namespace Norvale::Platform::Missions::Actions {

class GetMissions {
  public:
    GetMissions(std::shared_ptr<const Domain::IGetMissionsService> service,
                std::shared_ptr<Domain::IMissionsCache> cache);
    virtual ~GetMissions() = default;

    virtual Reactive::Observable<Domain::MissionList> Execute(
        const std::string& userId, const std::vector<std::string>& statusQuery) const;

    // The cache it was built over.
    const std::shared_ptr<Domain::IMissionsCache>& Cache() const { return cache_; }

  private:
    std::shared_ptr<const Domain::IGetMissionsService> service_;
    std::shared_ptr<Domain::IMissionsCache> cache_;
};

class GetOrCreateMissions {
  public:
    GetOrCreateMissions(std::shared_ptr<const Domain::IGetOrCreateMissionsService> service,
                        std::shared_ptr<Domain::IMissionsCache> cache);
    virtual ~GetOrCreateMissions() = default;

    virtual Reactive::Observable<Domain::MissionList> Execute(const std::string& userId,
                                                              std::int32_t maxQuantity,
                                                              const std::vector<std::string>& tags,
                                                              bool strictTag) const;

    // The cache it was built over.
    const std::shared_ptr<Domain::IMissionsCache>& Cache() const { return cache_; }

  private:
    std::shared_ptr<const Domain::IGetOrCreateMissionsService> service_;
    std::shared_ptr<Domain::IMissionsCache> cache_;
};

class GetMissionsStatus {
  public:
    explicit GetMissionsStatus(std::shared_ptr<const Domain::IGetMissionsStatusService> service);
    virtual ~GetMissionsStatus() = default;

    virtual Reactive::Observable<Domain::MissionStatus> Execute(const std::string& userId,
                                                                std::int32_t maxQuantity) const;

  private:
    std::shared_ptr<const Domain::IGetMissionsStatusService> service_;
};

class ClaimMissionReward {
  public:
    ClaimMissionReward(std::shared_ptr<const Domain::IClaimMissionService> service,
                       std::shared_ptr<Domain::IMissionsCache> cache);
    virtual ~ClaimMissionReward() = default;

    virtual Reactive::Observable<Domain::Mission> Execute(const std::string& userId,
                                                          const std::string& missionId) const;

    // The cache it was built over.
    const std::shared_ptr<Domain::IMissionsCache>& Cache() const { return cache_; }

  private:
    std::shared_ptr<const Domain::IClaimMissionService> service_;
    std::shared_ptr<Domain::IMissionsCache> cache_;
};

class DiscardMission {
  public:
    DiscardMission(std::shared_ptr<const Domain::IDiscardMissionService> service,
                   std::shared_ptr<Domain::IMissionsCache> cache);
    virtual ~DiscardMission() = default;

    virtual Reactive::Observable<Domain::Mission> Execute(const std::string& userId,
                                                          const std::string& missionId) const;

    // The cache it was built over.
    const std::shared_ptr<Domain::IMissionsCache>& Cache() const { return cache_; }

  private:
    std::shared_ptr<const Domain::IDiscardMissionService> service_;
    std::shared_ptr<Domain::IMissionsCache> cache_;
};

class ResetMission {
  public:
    ResetMission(std::shared_ptr<const Domain::IResetMissionService> service,
                 std::shared_ptr<Domain::IMissionsCache> cache);
    virtual ~ResetMission() = default;

    virtual Reactive::Observable<Reactive::Unit> Execute(const std::string& userId,
                                                         const std::string& missionId) const;

    // The cache it was built over.
    const std::shared_ptr<Domain::IMissionsCache>& Cache() const { return cache_; }

  private:
    std::shared_ptr<const Domain::IResetMissionService> service_;
    std::shared_ptr<Domain::IMissionsCache> cache_;
};

class SendMissionEvent {
  public:
    SendMissionEvent(std::shared_ptr<const Domain::ISendMissionEventService> service,
                     std::shared_ptr<Domain::IMissionsCache> cache);
    virtual ~SendMissionEvent() = default;

    // The event carries the caller's map itself, not a copy; a null map stands for an empty one.
    virtual Reactive::Observable<Reactive::Unit> Execute(
        const std::string& userId, const std::string& missionEventId,
        ParametersPtr missionEventParameters) const;

    // The cache it was built over.
    const std::shared_ptr<Domain::IMissionsCache>& Cache() const { return cache_; }

  private:
    std::shared_ptr<const Domain::ISendMissionEventService> service_;
    std::shared_ptr<Domain::IMissionsCache> cache_;
};

}  // namespace Norvale::Platform::Missions::Actions

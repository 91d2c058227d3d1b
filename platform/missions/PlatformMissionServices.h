#pragma once
// The missions ports over the platform's REST services, under the API base address:
//   GET  /games/:gameId/users/:userId/missions[?status=ACTIVE,COMPLETED]  missions list
//   POST /games/:gameId/users/:userId/missions {"quantity","tags","strictTag"}  missions list
//   GET  /games/:gameId/users/:userId/missions/status?quantity=n  status counts
//   PUT  /games/:gameId/users/:userId/missions/:missionId/claim  (601, 604)  one mission
//   PUT  /games/:gameId/users/:userId/missions/:missionId/discard  (601, 602, 603)  one mission
//   PUT  /games/:gameId/users/:userId/missions/:missionId/reset  (601, 602)  unit
//   PUT  /games/:gameId/users/:userId/missions/updates {"eventId","parameters"}  unit
// Path values are percent-encoded by the web client, so an id stays one path segment. Statuses
// 601 MissionNotFound, 602 MissionNotActive, 603 MissionNotDisposable and 604
// MissionNotCompleted are mapped where listed; any other failure passes unchanged. Bodies are
// built on the service's scheduler at subscription; answers are read and delivered on it (the
// thread pool when none is given), except reset's and the event's units, which arrive where the
// web client delivers (the main thread). The services keep no state and serve any thread.
//
//   PlatformClaimMissionService claim(apiUrl, "QMV", webClient);
//   claim.Claim("42", missionId).Subscribe(...);

#include "platform/missions/MissionServices.h"
#include "platform_if/rx/Scheduler.h"
#include "toolkit/web/ReactiveWebClient.h"

#include <memory>
#include <string>

namespace Norvale::Platform::Missions::Infrastructure {

// What every missions request needs: the base address, the game's code and the web client.
class PlatformMissionsEndpoint {
  public:
    PlatformMissionsEndpoint(std::string apiUrl, std::string gameId,
                             std::shared_ptr<Web::Client::IWebClient> webClient);

    // The request for `pathTemplate` with ":userId", ":gameId" and (when given) ":missionId"
    // put in, in that order.
    Web::Client::HttpWebRequestPtr Request(Web::Client::Methods::HttpMethod method,
                                           const std::string& pathTemplate,
                                           const std::string& userId,
                                           const std::string* missionId = nullptr) const;

  private:
    std::string apiUrl_;
    std::string gameId_;
    std::shared_ptr<Web::Client::IWebClient> webClient_;
};

class PlatformGetMissionsService final : public Domain::IGetMissionsService {
  public:
    static constexpr const char* Path = "/games/:gameId/users/:userId/missions";

    PlatformGetMissionsService(std::string apiUrl, std::string gameId,
                               std::shared_ptr<Web::Client::IWebClient> webClient,
                               Reactive::SchedulerPtr scheduler = nullptr);

    Reactive::Observable<Domain::MissionList> GetMissions(
        const std::string& userId, const std::vector<std::string>& statusQuery) const override;

  private:
    PlatformMissionsEndpoint endpoint_;
    Reactive::SchedulerPtr scheduler_;
};

class PlatformGetOrCreateMissionsService final : public Domain::IGetOrCreateMissionsService {
  public:
    static constexpr const char* Path = "/games/:gameId/users/:userId/missions";

    PlatformGetOrCreateMissionsService(std::string apiUrl, std::string gameId,
                                       std::shared_ptr<Web::Client::IWebClient> webClient,
                                       Reactive::SchedulerPtr scheduler = nullptr);

    Reactive::Observable<Domain::MissionList> GetOrCreateMissions(
        const std::string& userId, std::int32_t maxQuantity, const std::vector<std::string>& tags,
        bool strictTag) const override;

  private:
    PlatformMissionsEndpoint endpoint_;
    Reactive::SchedulerPtr scheduler_;
};

class PlatformGetMissionsStatusService final : public Domain::IGetMissionsStatusService {
  public:
    static constexpr const char* Path = "/games/:gameId/users/:userId/missions/status";

    PlatformGetMissionsStatusService(std::string apiUrl, std::string gameId,
                                     std::shared_ptr<Web::Client::IWebClient> webClient,
                                     Reactive::SchedulerPtr scheduler = nullptr);

    Reactive::Observable<Domain::MissionStatus> GetMissionsStatus(
        const std::string& userId, std::int32_t maxQuantity) const override;

  private:
    PlatformMissionsEndpoint endpoint_;
    Reactive::SchedulerPtr scheduler_;
};

class PlatformClaimMissionService final : public Domain::IClaimMissionService {
  public:
    static constexpr const char* Path = "/games/:gameId/users/:userId/missions/:missionId/claim";

    PlatformClaimMissionService(std::string apiUrl, std::string gameId,
                                std::shared_ptr<Web::Client::IWebClient> webClient,
                                Reactive::SchedulerPtr scheduler = nullptr);

    Reactive::Observable<Domain::Mission> Claim(const std::string& userId,
                                                const std::string& missionId) const override;

  private:
    PlatformMissionsEndpoint endpoint_;
    Reactive::SchedulerPtr scheduler_;
};

class PlatformDiscardMissionService final : public Domain::IDiscardMissionService {
  public:
    static constexpr const char* Path = "/games/:gameId/users/:userId/missions/:missionId/discard";

    PlatformDiscardMissionService(std::string apiUrl, std::string gameId,
                                  std::shared_ptr<Web::Client::IWebClient> webClient,
                                  Reactive::SchedulerPtr scheduler = nullptr);

    Reactive::Observable<Domain::Mission> Discard(const std::string& userId,
                                                  const std::string& missionId) const override;

  private:
    PlatformMissionsEndpoint endpoint_;
    Reactive::SchedulerPtr scheduler_;
};

class PlatformResetMissionService final : public Domain::IResetMissionService {
  public:
    static constexpr const char* Path = "/games/:gameId/users/:userId/missions/:missionId/reset";

    PlatformResetMissionService(std::string apiUrl, std::string gameId,
                                std::shared_ptr<Web::Client::IWebClient> webClient);

    Reactive::Observable<Reactive::Unit> Reset(const std::string& userId,
                                               const std::string& missionId) const override;

  private:
    PlatformMissionsEndpoint endpoint_;
};

class PlatformSendMissionEvent final : public Domain::ISendMissionEventService {
  public:
    static constexpr const char* Path = "/games/:gameId/users/:userId/missions/updates";

    PlatformSendMissionEvent(std::string apiUrl, std::string gameId,
                             std::shared_ptr<Web::Client::IWebClient> webClient,
                             Reactive::SchedulerPtr scheduler = nullptr);

    Reactive::Observable<Reactive::Unit> SendMissionEvent(
        const std::string& userId, const Domain::MissionEvent& missionEvent) const override;

  private:
    PlatformMissionsEndpoint endpoint_;
    Reactive::SchedulerPtr scheduler_;
};

}  // namespace Norvale::Platform::Missions::Infrastructure

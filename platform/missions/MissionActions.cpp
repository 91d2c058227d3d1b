/*
 * Forwards each use case to a single service call and returns the observable that call gives.
 * Arguments go on as received, without a look at any local mission, so accepting or refusing a
 * request is left to the service. The objects hold only the shared pointers they were built with,
 * and no Execute changes them.
 */
#include "platform/missions/MissionActions.h"

namespace Norvale::Platform::Missions::Actions {

// Execute dereferences the service unchecked, so it must not be null. The cache is only kept for
// Cache() to hand out.
GetMissions::GetMissions(std::shared_ptr<const Domain::IGetMissionsService> service,
                         std::shared_ptr<Domain::IMissionsCache> cache)
    : service_(std::move(service)), cache_(std::move(cache)) {}

Reactive::Observable<Domain::MissionList> GetMissions::Execute(
    const std::string& userId, const std::vector<std::string>& statusQuery) const {
    return service_->GetMissions(userId, statusQuery);
}

GetOrCreateMissions::GetOrCreateMissions(
    std::shared_ptr<const Domain::IGetOrCreateMissionsService> service,
    std::shared_ptr<Domain::IMissionsCache> cache)
    : service_(std::move(service)), cache_(std::move(cache)) {}

Reactive::Observable<Domain::MissionList> GetOrCreateMissions::Execute(
    const std::string& userId, std::int32_t maxQuantity, const std::vector<std::string>& tags,
    bool strictTag) const {
    // A zero or negative maxQuantity and an empty tag list are passed on too; no range is enforced
    // here.
    return service_->GetOrCreateMissions(userId, maxQuantity, tags, strictTag);
}

// Takes no cache, unlike the other use cases, and so has no Cache() accessor.
GetMissionsStatus::GetMissionsStatus(
    std::shared_ptr<const Domain::IGetMissionsStatusService> service)
    : service_(std::move(service)) {}

Reactive::Observable<Domain::MissionStatus> GetMissionsStatus::Execute(
    const std::string& userId, std::int32_t maxQuantity) const {
    return service_->GetMissionsStatus(userId, maxQuantity);
}

ClaimMissionReward::ClaimMissionReward(std::shared_ptr<const Domain::IClaimMissionService> service,
                                       std::shared_ptr<Domain::IMissionsCache> cache)
    : service_(std::move(service)), cache_(std::move(cache)) {}

Reactive::Observable<Domain::Mission> ClaimMissionReward::Execute(
    const std::string& userId, const std::string& missionId) const {
    // Mission::Claim is not involved, so its COMPLETED check does not run before the request.
    return service_->Claim(userId, missionId);
}

DiscardMission::DiscardMission(std::shared_ptr<const Domain::IDiscardMissionService> service,
                               std::shared_ptr<Domain::IMissionsCache> cache)
    : service_(std::move(service)), cache_(std::move(cache)) {}

Reactive::Observable<Domain::Mission> DiscardMission::Execute(const std::string& userId,
                                                              const std::string& missionId) const {
    // Neither the ACTIVE nor the disposable check of Mission::Discard runs here.
    return service_->Discard(userId, missionId);
}

ResetMission::ResetMission(std::shared_ptr<const Domain::IResetMissionService> service,
                           std::shared_ptr<Domain::IMissionsCache> cache)
    : service_(std::move(service)), cache_(std::move(cache)) {}

Reactive::Observable<Reactive::Unit> ResetMission::Execute(const std::string& userId,
                                                           const std::string& missionId) const {
    // The result is a Unit, so a caller that needs the mission's new state must fetch it or apply
    // Mission::Reset to the one it holds.
    return service_->Reset(userId, missionId);
}

SendMissionEvent::SendMissionEvent(std::shared_ptr<const Domain::ISendMissionEventService> service,
                                   std::shared_ptr<Domain::IMissionsCache> cache)
    : service_(std::move(service)), cache_(std::move(cache)) {}

Reactive::Observable<Reactive::Unit> SendMissionEvent::Execute(
    const std::string& userId, const std::string& missionEventId,
    ParametersPtr missionEventParameters) const {
    // The id and the map become one MissionEvent here. The pointer is a by-value parameter, so
    // moving it on leaves the caller's own pointer as it was.
    return service_->SendMissionEvent(
        userId, Domain::MissionEvent(missionEventId, std::move(missionEventParameters)));
}

}  // namespace Norvale::Platform::Missions::Actions

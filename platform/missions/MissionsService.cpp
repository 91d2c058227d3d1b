/*
 * Builds the mission actions on demand and hands the same objects out afterwards. A getter takes
 * the lock, makes its service from the platform record, then the cache if the action takes one,
 * and last the action itself, each stored in its own member. One mutex guards these members and it
 * is not recursive, so the factories inside a getter may call Cache() but neither another action
 * getter nor CacheIfMade().
 */
#include "platform/missions/MissionsService.h"

#include "platform/missions/PlatformMissionServices.h"
#include "platform/missions/PlayerPrefsMissionsCache.h"
#include "platform_if/runtime/Exceptions.h"

namespace Norvale::Platform::Missions {

namespace {

// The member, made by `make` the first time.
template <class T, class Make>
const std::shared_ptr<T>& Once(std::shared_ptr<T>& member, Make make) {
    // The member is assigned only after make returns, so an exception leaves it null and the next
    // call tries again. There is no locking here: without lock_ held by the caller, two threads
    // could both find the member null.
    if (!member) member = make();
    return member;
}

}  // namespace

using namespace Infrastructure;

MissionsService::MissionsService(std::shared_ptr<PlatformServices> platformServices)
    : platformServices_(std::move(platformServices)) {
    // Tests the member, not the argument, which has been moved from and is null by this point.
    if (!platformServices_) throw System::ArgumentNullException("platformServices");
}

// The returned handle is copied before the guard releases the lock, so the caller's copy does not
// depend on the member afterwards.
std::shared_ptr<Actions::GetMissions> MissionsService::GetMissions() {
    const std::lock_guard guard(lock_);
    return Once(getMissions_, [this] {
        // The reference names the member, which holds the service by its interface. Should making
        // the cache throw afterwards, the service is already stored and the next call reuses it.
        const auto& service = Once(getMissionsService_, [this] {
            return std::make_shared<PlatformGetMissionsService>(platformServices_->ApiUrl(),
                                                                platformServices_->GameId(),
                                                                platformServices_->WebClient());
        });
        return std::make_shared<Actions::GetMissions>(service, Cache());
    });
}

std::shared_ptr<Actions::GetOrCreateMissions> MissionsService::GetOrCreateMissions() {
    const std::lock_guard guard(lock_);
    return Once(getOrCreateMissions_, [this] {
        const auto& service = Once(getOrCreateMissionsService_, [this] {
            return std::make_shared<PlatformGetOrCreateMissionsService>(
                platformServices_->ApiUrl(), platformServices_->GameId(),
                platformServices_->WebClient());
        });
        // Cache() gives the same object that the other actions receive, whichever of them is asked
        // for first.
        return std::make_shared<Actions::GetOrCreateMissions>(service, Cache());
    });
}

std::shared_ptr<Actions::GetMissionsStatus> MissionsService::GetMissionsStatus() {
    const std::lock_guard guard(lock_);
    return Once(getMissionsStatus_, [this] {
        const auto& service = Once(getMissionsStatusService_, [this] {
            return std::make_shared<PlatformGetMissionsStatusService>(
                platformServices_->ApiUrl(), platformServices_->GameId(),
                platformServices_->WebClient());
        });
        // The one action made without the cache: asking for it alone leaves CacheIfMade() null.
        return std::make_shared<Actions::GetMissionsStatus>(service);
    });
}

std::shared_ptr<Actions::ClaimMissionReward> MissionsService::ClaimMissionReward() {
    const std::lock_guard guard(lock_);
    return Once(claimMissionReward_, [this] {
        const auto& service = Once(claimMissionService_, [this] {
            return std::make_shared<PlatformClaimMissionService>(platformServices_->ApiUrl(),
                                                                 platformServices_->GameId(),
                                                                 platformServices_->WebClient());
        });
        // The cache is reached only after the service exists, and only on the first call; later
        // calls return the stored action without running this factory.
        return std::make_shared<Actions::ClaimMissionReward>(service, Cache());
    });
}

std::shared_ptr<Actions::DiscardMission> MissionsService::DiscardMission() {
    const std::lock_guard guard(lock_);
    return Once(discardMission_, [this] {
        const auto& service = Once(discardMissionService_, [this] {
            return std::make_shared<PlatformDiscardMissionService>(platformServices_->ApiUrl(),
                                                                   platformServices_->GameId(),
                                                                   platformServices_->WebClient());
        });
        return std::make_shared<Actions::DiscardMission>(service, Cache());
    });
}

std::shared_ptr<Actions::ResetMission> MissionsService::ResetMission() {
    const std::lock_guard guard(lock_);
    return Once(resetMission_, [this] {
        const auto& service = Once(resetMissionService_, [this] {
            return std::make_shared<PlatformResetMissionService>(platformServices_->ApiUrl(),
                                                                 platformServices_->GameId(),
                                                                 platformServices_->WebClient());
        });
        return std::make_shared<Actions::ResetMission>(service, Cache());
    });
}

std::shared_ptr<Actions::SendMissionEvent> MissionsService::SendMissionEvent() {
    const std::lock_guard guard(lock_);
    return Once(sendMissionEvent_, [this] {
        const auto& service = Once(sendMissionEventService_, [this] {
            return std::make_shared<PlatformSendMissionEvent>(platformServices_->ApiUrl(),
                                                              platformServices_->GameId(),
                                                              platformServices_->WebClient());
        });
        return std::make_shared<Actions::SendMissionEvent>(service, Cache());
    });
}

// Never creates the cache. The lock is needed because a getter on another thread may be assigning
// cache_ while this copies it.
std::shared_ptr<Domain::IMissionsCache> MissionsService::CacheIfMade() const {
    const std::lock_guard guard(lock_);
    return cache_;
}

// Takes no lock itself, since the getters call it with lock_ held and locking a std::mutex again
// on the same thread is undefined behaviour. It returns a reference to the member, which each
// action's constructor call receives while the lock is still held.
const std::shared_ptr<Domain::IMissionsCache>& MissionsService::Cache() {
    return Once(cache_, [] {
        return std::shared_ptr<Domain::IMissionsCache>(PlayerPrefsMissionsCache::Create());
    });
}

}  // namespace Norvale::Platform::Missions

/*
 * Reads and writes the mission counters straight through the user's local storage. Nothing is
 * cached in the object, so a getter returns what was stored last.
 */
#include "progression/missions/Infrastructure/VantaMissionRepository.h"

#include <utility>

namespace Norvale::Features::Missions::Infrastructure {

VantaMissionRepository::VantaMissionRepository(
    std::shared_ptr<Application::UserLocalStorage> storage)
    : storage_(std::move(storage)) {}

void VantaMissionRepository::IncreaseClaimCount() {
    // A key that was never stored reads as 0, so the first claim stores 1, which is what ends the
    // intro tag in PlatformMissionsService.
    storage_->SetInt(ClaimsKey, GetClaimCount() + 1);
}

std::int32_t VantaMissionRepository::GetClaimCount() {
    return storage_->GetInt(ClaimsKey, 0);
}

void VantaMissionRepository::SetLastSeenMissionProgress(std::int32_t progress) {
    storage_->SetInt(LastSeenProgressKey, progress);
}

void VantaMissionRepository::SetLastSeenMissionTotalProgress(std::int32_t totalProgress) {
    storage_->SetInt(LastSeenTotalProgressKey, totalProgress);
}

std::int32_t VantaMissionRepository::GetLastSeenMissionProgress() {
    return storage_->GetInt(LastSeenProgressKey, 0);
}

std::int32_t VantaMissionRepository::GetLastSeenMissionTotalProgress() {
    return storage_->GetInt(LastSeenTotalProgressKey, 0);
}

}  // namespace Norvale::Features::Missions::Infrastructure

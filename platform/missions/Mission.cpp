/*
 * Computes the local state changes of a mission: counting a matching event, claiming, discarding
 * and resetting. Claim, Discard and Reset check the status first and throw before anything is
 * built. The new mission then comes from With, which carries over the id, definition and start
 * time, so a transition can alter only status and progress.
 */
#include "platform/missions/Mission.h"

#include "platform/missions/MissionErrors.h"
#include "platform_if/runtime/Object.h"

#include <limits>

namespace Norvale::Platform::Missions::Domain {

Mission::Mission(std::string id, DefinitionPtr definition, Domain::Status status,
                 std::int32_t progress, System::DateTime startTime)
    : id_(std::move(id)),
      definition_(std::move(definition)),
      startTime_(startTime),
      progress_(progress),
      status_(status) {
    // The other methods dereference definition_ without a check, so a null has to be stopped here.
    if (!definition_) throw System::ArgumentNullException("definition");
}

Mission Mission::Update(const MissionEvent& missionEvent) const {
    if (IsActive() && definition_->MatchesWithMissionEvent(missionEvent)) {
        return IncrementProgress();
    }
    return Copy();
}

Mission Mission::IncrementProgress() const {
    // A server count at the top of the range stays there rather than wrapping.
    const std::int32_t progress =
        progress_ == std::numeric_limits<std::int32_t>::max() ? progress_ : progress_ + 1;
    // With a quantity of 3, progress 1 gives 2 and keeps the status, while 2 gives 3 and
    // COMPLETED. The ACTIVE check is in Update, not here.
    return With(progress >= definition_->GetTaskQuantity() ? Domain::Status::COMPLETED : status_,
                progress);
}

Mission Mission::Claim() const {
    if (!IsCompleted()) throw MissionNotCompletedException();
    return With(Domain::Status::CLAIMED, progress_);
}

Mission Mission::Discard() const {
    if (!IsActive()) throw MissionNotActiveException();
    if (!definition_->IsDisposable()) throw MissionNotDisposableException();
    return With(Domain::Status::DISCARDED, progress_);
}

Mission Mission::Reset() const {
    if (!IsActive()) throw MissionNotActiveException();
    return With(Domain::Status::ACTIVE, 0);
}

Mission Mission::With(Domain::Status status, std::int32_t progress) const {
    return Mission(id_, definition_, status, progress, startTime_);
}

bool Mission::operator==(const Mission& other) const {
    return id_ == other.id_ && *definition_ == *other.definition_ &&
           startTime_ == other.startTime_ && progress_ == other.progress_ &&
           status_ == other.status_;
}

// Folds in the five fields that operator== compares. A field hashed here but not compared there
// would let equal missions hash differently.
std::int32_t Mission::GetHashCode() const {
    std::int32_t hash = System::GetHashCode(id_);
    hash = Detail::FoldHash(hash, definition_->GetHashCode());
    hash = Detail::FoldHash(hash, System::GetHashCode(startTime_.Ticks()));
    hash = Detail::FoldHash(hash, progress_);
    return Detail::FoldHash(hash, static_cast<std::int32_t>(status_));
}

}  // namespace Norvale::Platform::Missions::Domain

#pragma once
// One mission of a user as the platform last reported it, with the local transitions of its
// status machine. Immutable: every transition returns a new mission and leaves this one as it
// was; copies share the definition. Missions compare their tag, reward and parameter lists by
// identity: compare what two separately read missions hold, never the missions.
//
//   auto next = mission.Update(Domain::MissionEvent("race_won", parameters));
//   next.IsCompleted();            // progress reached the task's quantity
//   auto claimed = next.Claim();   // MissionNotCompletedException unless COMPLETED

#include "platform/missions/Definition.h"
#include "platform/missions/Status.h"
#include "platform_if/runtime/DateTime.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Norvale::Platform::Missions::Domain {

class Mission {
  public:
    // Throws System::ArgumentNullException for a null definition.
    Mission(std::string id, DefinitionPtr definition, Domain::Status status, std::int32_t progress,
            System::DateTime startTime);

    const std::string& Id() const { return id_; }
    const DefinitionPtr& Definition() const { return definition_; }
    // UTC.
    const System::DateTime& StartTime() const { return startTime_; }
    std::int32_t Progress() const { return progress_; }
    Domain::Status Status() const { return status_; }

    // IncrementProgress() for an ACTIVE mission whose definition matches the event, else Copy().
    Mission Update(const MissionEvent& missionEvent) const;
    // Progress one higher; COMPLETED once it reaches the task's quantity, else the same status.
    Mission IncrementProgress() const;
    // CLAIMED. Throws MissionNotCompletedException unless COMPLETED.
    Mission Claim() const;
    // DISCARDED. Throws MissionNotActiveException unless ACTIVE, then
    // MissionNotDisposableException unless the definition is disposable.
    Mission Discard() const;
    // Progress 0, still ACTIVE. Throws MissionNotActiveException unless ACTIVE.
    Mission Reset() const;
    Mission Copy() const { return *this; }

    bool IsWaiting() const { return status_ == Domain::Status::WAITING; }
    bool IsActive() const { return status_ == Domain::Status::ACTIVE; }
    bool IsCompleted() const { return status_ == Domain::Status::COMPLETED; }
    bool HasBeenClaimed() const { return status_ == Domain::Status::CLAIMED; }
    bool HasBeenDiscarded() const { return status_ == Domain::Status::DISCARDED; }

    const RewardsPtr& GetRewards() const { return definition_->Reward(); }
    const TagsPtr& Tags() const { return definition_->Tags(); }
    std::int32_t GetCooldown() const { return definition_->Cooldown(); }

    // Id, definition (by its own equality), start time, progress and status.
    bool operator==(const Mission& other) const;
    std::int32_t GetHashCode() const;

  private:
    Mission With(Domain::Status status, std::int32_t progress) const;

    std::string id_;
    DefinitionPtr definition_;
    System::DateTime startTime_;
    std::int32_t progress_;
    Domain::Status status_;
};

using MissionList = std::vector<Mission>;

}  // namespace Norvale::Platform::Missions::Domain

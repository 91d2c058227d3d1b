/*
 * Decides whether a game event counts for a mission and gives tasks and definitions value
 * semantics. The constructors replace null handles with empty collections, which lets the matching
 * code dereference them directly. Equality and hashing cover the same members, so equal objects
 * hash alike; a new member has to be added to both.
 */
#include "platform/missions/Definition.h"

#include "platform/missions/DictionaryExtensionMethods.h"
#include "platform_if/runtime/Object.h"

#include <cstdint>

namespace Norvale::Platform::Missions::Domain {

namespace Detail {

std::int32_t IdentityHash(const void* handle) {
    // Derived from the address, so the value can differ between runs and is not fit for storing.
    return System::GetHashCode(reinterpret_cast<std::uintptr_t>(handle));
}

}  // namespace Detail

Task::Task(std::string eventId, ParametersPtr parameters, std::int32_t quantity)
    : eventId_(std::move(eventId)),
      parameters_(parameters ? std::move(parameters)
                             : std::make_shared<const Missions::Parameters>()),
      quantity_(quantity) {}

bool Task::operator==(const Task& other) const {
    return eventId_ == other.eventId_ && parameters_ == other.parameters_ &&
           quantity_ == other.quantity_;
}

std::int32_t Task::GetHashCode() const {
    std::int32_t hash = System::GetHashCode(eventId_);
    hash = Detail::FoldHash(hash, Detail::IdentityHash(parameters_.get()));
    return Detail::FoldHash(hash, quantity_);
}

Definition::Definition(std::string id, std::string title, std::string description, TagsPtr tags,
                       RewardsPtr reward, std::int32_t cooldown, bool isDisposable,
                       Domain::Task task)
    : id_(std::move(id)),
      title_(std::move(title)),
      description_(std::move(description)),
      tags_(tags ? std::move(tags) : std::make_shared<const std::vector<std::string>>()),
      reward_(reward ? std::move(reward) : std::make_shared<const std::vector<Domain::Reward>>()),
      cooldown_(cooldown),
      isDisposable_(isDisposable),
      task_(std::move(task)) {}

bool Definition::MatchesWithMissionEvent(const MissionEvent& missionEvent) const {
    // The parameters are read only once the event id matches.
    return HasTaskId(missionEvent.Id()) && HasTaskParameters(*missionEvent.MissionParameters());
}

bool Definition::HasTaskId(const std::string& taskId) const {
    return task_.EventId() == taskId;
}

bool Definition::HasTaskParameters(const Missions::Parameters& parameters) const {
    return DictionaryExtensionMethods::MatchesAll(*task_.Parameters(), parameters);
}

bool Definition::operator==(const Definition& other) const {
    return id_ == other.id_ && title_ == other.title_ && description_ == other.description_ &&
           tags_ == other.tags_ && reward_ == other.reward_ && cooldown_ == other.cooldown_ &&
           isDisposable_ == other.isDisposable_ && task_ == other.task_;
}

std::int32_t Definition::GetHashCode() const {
    std::int32_t hash = System::GetHashCode(id_);
    hash = Detail::FoldHash(hash, System::GetHashCode(title_));
    hash = Detail::FoldHash(hash, System::GetHashCode(description_));
    hash = Detail::FoldHash(hash, Detail::IdentityHash(tags_.get()));
    hash = Detail::FoldHash(hash, Detail::IdentityHash(reward_.get()));
    hash = Detail::FoldHash(hash, cooldown_);
    // With a hash of 2 so far, true gives 2 * 397 XOR 1 = 795 and false gives 794.
    hash = Detail::FoldHash(hash, isDisposable_ ? 1 : 0);
    return Detail::FoldHash(hash, task_.GetHashCode());
}

}  // namespace Norvale::Platform::Missions::Domain

#pragma once
// What a mission asks and gives: its texts, tags and rewards, and the task (the game event that
// counts, the conditions it must carry and how many are needed). Immutable; the tag list, the
// reward list and the parameter map are shared handles, and equality compares them by identity,
// so definitions read from two answers never compare equal.

#include "platform/missions/MissionValues.h"

#include <cstdint>
#include <string>

namespace Norvale::Platform::Missions::Domain {

class Task {
  public:
    // A null map stands for an empty one.
    Task(std::string eventId, ParametersPtr parameters, std::int32_t quantity);

    const std::string& EventId() const { return eventId_; }
    // Never null.
    const ParametersPtr& Parameters() const { return parameters_; }
    std::int32_t Quantity() const { return quantity_; }

    bool operator==(const Task& other) const;
    std::int32_t GetHashCode() const;

  private:
    std::string eventId_;
    ParametersPtr parameters_;
    std::int32_t quantity_;
};

class Definition {
  public:
    // Null lists stand for empty ones.
    Definition(std::string id, std::string title, std::string description, TagsPtr tags,
               RewardsPtr reward, std::int32_t cooldown, bool isDisposable, Domain::Task task);

    const std::string& Id() const { return id_; }
    const std::string& Title() const { return title_; }
    const std::string& Description() const { return description_; }
    const TagsPtr& Tags() const { return tags_; }
    const RewardsPtr& Reward() const { return reward_; }
    std::int32_t Cooldown() const { return cooldown_; }
    // Whether the player may discard the mission.
    bool IsDisposable() const { return isDisposable_; }
    const Domain::Task& Task() const { return task_; }

    // HasTaskId, then HasTaskParameters.
    bool MatchesWithMissionEvent(const MissionEvent& missionEvent) const;
    // The task's event id equals `taskId` exactly.
    bool HasTaskId(const std::string& taskId) const;
    // DictionaryExtensionMethods::MatchesAll of the task's conditions against `parameters`.
    bool HasTaskParameters(const Missions::Parameters& parameters) const;
    std::int32_t GetTaskQuantity() const { return task_.Quantity(); }

    bool operator==(const Definition& other) const;
    std::int32_t GetHashCode() const;

  private:
    std::string id_;
    std::string title_;
    std::string description_;
    TagsPtr tags_;
    RewardsPtr reward_;
    std::int32_t cooldown_;
    bool isDisposable_;
    Domain::Task task_;
};

using DefinitionPtr = std::shared_ptr<const Definition>;

namespace Detail {

// One step of the member hash: the hash so far times 397, XOR the next member's hash.
constexpr std::int32_t FoldHash(std::int32_t hash, std::int32_t next) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(hash) * 397u ^
                                     static_cast<std::uint32_t>(next));
}

// A shared list or map hashes by identity, 0 when absent.
std::int32_t IdentityHash(const void* handle);

}  // namespace Detail

}  // namespace Norvale::Platform::Missions::Domain

#pragma once
// Where a mission stands. The wire names a status by its name, the cache by its number.

#include <cstdint>
#include <optional>
#include <string_view>

namespace Norvale::Platform::Missions::Domain {

enum class Status : std::int32_t {
    // No local operation leaves this state; the server activates the mission.
    WAITING = 0,
    // Matching events count towards it; it can be reset or discarded.
    ACTIVE = 1,
    // Progress reached the task's quantity; it can be claimed.
    COMPLETED = 2,
    CLAIMED = 3,
    DISCARDED = 4,
};

// "WAITING", "ACTIVE", ...
std::string_view StatusName(Status status);

// The status of that number; nullopt for a number that names none.
std::optional<Status> StatusOfValue(std::int64_t value);

}  // namespace Norvale::Platform::Missions::Domain

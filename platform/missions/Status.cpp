/*
 * Turns a mission status into its text and a stored number back into a status.
 */
#include "platform/missions/Status.h"

namespace Norvale::Platform::Missions::Domain {

std::string_view StatusName(Status status) {
    switch (status) {
        case Status::WAITING:
            return "WAITING";
        case Status::ACTIVE:
            return "ACTIVE";
        case Status::COMPLETED:
            return "COMPLETED";
        case Status::CLAIMED:
            return "CLAIMED";
        case Status::DISCARDED:
            return "DISCARDED";
    }
    // Each enumerator returns above, so only a Status cast from some other number gets here; it
    // reads as "WAITING".
    return "WAITING";
}

std::optional<Status> StatusOfValue(std::int64_t value) {
    // Two bounds are enough because the enumerators run from 0 to 4 without a gap: 4 gives
    // DISCARDED, while -1 and 5 give nullopt.
    if (value < static_cast<std::int64_t>(Status::WAITING) ||
        value > static_cast<std::int64_t>(Status::DISCARDED)) {
        return std::nullopt;
    }
    return static_cast<Status>(value);
}

}  // namespace Norvale::Platform::Missions::Domain

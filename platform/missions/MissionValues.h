#pragma once
// The small values of the missions library: a mission's reward, the game event that counts
// towards missions, and the user's mission counts. The parameter map and the lists that missions
// share are held by handle: two missions compare their lists by identity, never by content.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Norvale::Platform::Missions {

// Conditions an event must carry, or the values it carries: text to text.
using Parameters = std::map<std::string, std::string>;
using ParametersPtr = std::shared_ptr<const Parameters>;

namespace Domain {

struct Reward {
    Reward(std::string type, std::int32_t amount) : Type(std::move(type)), Amount(amount) {}

    // The kind of reward ("coins", ...).
    std::string Type;
    std::int32_t Amount;

    bool operator==(const Reward&) const = default;
};

using TagsPtr = std::shared_ptr<const std::vector<std::string>>;
using RewardsPtr = std::shared_ptr<const std::vector<Reward>>;

// A game event ("race_won") with the values it carries. A null map stands for an empty one.
class MissionEvent {
  public:
    MissionEvent(std::string id, ParametersPtr missionParameters);

    const std::string& Id() const { return id_; }
    // Never null.
    const ParametersPtr& MissionParameters() const { return missionParameters_; }

  private:
    std::string id_;
    ParametersPtr missionParameters_;
};

// How many missions the user has that are new, and how many can be claimed.
struct MissionStatus {
    MissionStatus(std::int32_t newMissions, std::int32_t claimableMissions)
        : NewMissions(newMissions), ClaimableMissions(claimableMissions) {}

    std::int32_t NewMissions;
    std::int32_t ClaimableMissions;

    bool operator==(const MissionStatus&) const = default;
};

}  // namespace Domain
}  // namespace Norvale::Platform::Missions

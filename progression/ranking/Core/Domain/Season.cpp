/*
 * Looks up the reward of one tier; a tier without an entry throws instead of yielding a zero
 * reward, and the message gives its number, so Bronze reads as '2'.
 */
#include "progression/ranking/Core/Domain/Season.h"

#include "platform_if/runtime/Exceptions.h"

#include <string>

namespace Norvale::Features::Ranking::Core::Domain {

const Reward& Season::GetTierReward(RankingTier tier) const {
    const auto found = rewards_.find(tier);
    if (found == rewards_.end()) {
        throw System::KeyNotFoundException("The given key '" +
                                           std::to_string(static_cast<int>(tier)) +
                                           "' was not present in the dictionary.");
    }
    return found->second;
}

}  // namespace Norvale::Features::Ranking::Core::Domain

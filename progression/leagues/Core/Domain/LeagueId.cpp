/*
 * Converts ids to names and back through the one table LeagueIdNames, whose order has to follow
 * the enumeration's numbers: Gold is 5 and stands at index 5.
 */
#include "progression/leagues/Core/Domain/LeagueId.h"

#include "app/shared/utils/EnumNames.h"

namespace Norvale::Features::Leagues::Core::Domain {

std::string ToString(LeagueId id) {
    return std::string(Utils::EnumNames::NameOf(id, LeagueIdNames));
}

Functional::Maybe::Maybe<LeagueId> ParseLeagueId(std::string_view name) {
    return Utils::EnumNames::Parse<LeagueId>(name, LeagueIdNames);
}

}  // namespace Norvale::Features::Leagues::Core::Domain

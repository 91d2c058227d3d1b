#pragma once
// What the season's end did to the player's league, as the popup's last stage shows it.

namespace Norvale::Features::EndSeason::Presentation {

enum class LeagueChange { Promote = 0, Relegate = 1, Remain = 2 };

}  // namespace Norvale::Features::EndSeason::Presentation

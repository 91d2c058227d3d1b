/*
 * Steps from the selected league by the offset and shows that league's badge.
 */
#include "progression/leagues/VantaDelivery/LeagueSkinSelector.h"

#include "platform_if/scene/GameObject.h"

namespace Norvale::Features::Leagues::VantaDelivery {

void LeagueSkinSelector::Setup() {
    image_ = GetComponent<UI::Image>();
}

void LeagueSkinSelector::Select(const Core::Domain::League& league) {
    const auto id = leaguesConfigs->ApplyOffset(league.LeagueId(), leagueOffset);
    // Set first, so an id without a table entry, such as Previous from Wood, keeps this picture.
    image_->SetSprite(hidden);
    const auto config = leaguesConfigs->GetLeagueConfig(id);
    if (config.HasValue()) image_->SetSprite(config.Value().Icon());
}

}  // namespace Norvale::Features::Leagues::VantaDelivery

/*
 * Looks up the selected league in the shared table and paints its tint on the image that Setup
 * caches, so Setup runs before Select.
 */
#include "progression/leagues/VantaDelivery/LeagueColorSelector.h"

#include "platform_if/scene/GameObject.h"

namespace Norvale::Features::Leagues::VantaDelivery {

void LeagueColorSelector::Setup() {
    image_ = GetComponent<UI::Image>();
}

void LeagueColorSelector::Select(const Core::Domain::League& league) {
    const auto config = leaguesConfigs->GetLeagueConfig(league.LeagueId());
    if (config.HasValue()) image_->SetColor(config.Value().Tint());
}

}  // namespace Norvale::Features::Leagues::VantaDelivery

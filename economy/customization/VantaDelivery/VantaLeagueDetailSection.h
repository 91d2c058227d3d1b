#pragma once
// One league's section of the league screen, all set by the template: the league, the parent of
// its car cards, the cover shown over a league other than the player's, and the league's name.

#include "platform_if/scene/Component.h"
#include "platform_if/scene/GameObject.h"
#include "platform_if/ui/Text.h"
#include "progression/leagues/Core/Domain/LeagueId.h"

#include <memory>

namespace Norvale::Features::Customization::VantaDelivery {

class VantaLeagueDetailSection final : public Scene::Component {
  public:
    Leagues::Core::Domain::LeagueId league = Leagues::Core::Domain::LeagueId::Wood;
    std::shared_ptr<Scene::GameObject> cardsContainer;
    std::shared_ptr<Scene::GameObject> blocker;
    std::shared_ptr<UI::RichText> leagueNameLabel;
};

}  // namespace Norvale::Features::Customization::VantaDelivery

#pragma once
// The base of the small widgets that show the player's league (its colour, badge or name, or the
// league next to it). When enabled it sets itself up, shows the current league on the next frame
// and, with `updateLive` (on by default), follows every "OnLeagueChangeEvent" until disabled.
// Subclasses replace Setup (find their image or label) and Select (show a league).

#include "platform_if/rx/CompositeDisposable.h"
#include "platform_if/scene/Component.h"
#include "progression/leagues/Core/Domain/League.h"
#include "progression/leagues/Infrastructure/VantaLeaguesConfigs.h"

#include <memory>

namespace Norvale::Features::Leagues::VantaDelivery {

class LeagueSelector : public Scene::Component {
  public:
    // Set by the template.
    bool updateLive = true;
    std::shared_ptr<const Infrastructure::VantaLeaguesConfigs> leaguesConfigs;

    virtual void Select(const Core::Domain::League& league);
    virtual void Setup();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    Reactive::CompositeDisposable subscriptions_;
};

}  // namespace Norvale::Features::Leagues::VantaDelivery

#pragma once
// Shows on the image of its object the badge of the league `leagueOffset` steps from the selected
// one, or the `hidden` picture past either end of the ladder or for a league the table lacks.

#include "platform_if/ui/Image.h"
#include "progression/leagues/Core/Domain/LeagueOffset.h"
#include "progression/leagues/VantaDelivery/LeagueSelector.h"

#include <memory>
#include <string>

namespace Norvale::Features::Leagues::VantaDelivery {

class LeagueSkinSelector final : public LeagueSelector {
  public:
    // Set by the template.
    Core::Domain::LeagueOffset leagueOffset = Core::Domain::LeagueOffset::Current;
    std::string hidden;

    void Select(const Core::Domain::League& league) override;
    void Setup() override;

  private:
    std::shared_ptr<UI::Image> image_;
};

}  // namespace Norvale::Features::Leagues::VantaDelivery

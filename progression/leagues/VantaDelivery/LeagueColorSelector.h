#pragma once
// Colours the image on its object with the selected league's tint; a league the table lacks leaves
// the colour as it is.

#include "platform_if/ui/Image.h"
#include "progression/leagues/VantaDelivery/LeagueSelector.h"

#include <memory>

namespace Norvale::Features::Leagues::VantaDelivery {

class LeagueColorSelector final : public LeagueSelector {
  public:
    void Select(const Core::Domain::League& league) override;
    void Setup() override;

  private:
    std::shared_ptr<UI::Image> image_;
};

}  // namespace Norvale::Features::Leagues::VantaDelivery

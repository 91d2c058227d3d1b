#pragma once
// What the game knows of one car: its template, whether the random purchase can give it, the
// lowest league that may buy it, its name key and pictures, and its draw weights for opponents.

#include "economy/customization/Core/Domain/CarId.h"
#include "economy/customization/Core/Domain/CarViewTemplate.h"
#include "economy/customization/Core/Domain/ChanceByLeague.h"
#include "progression/leagues/Core/Domain/LeagueId.h"

#include <string>
#include <vector>

namespace Norvale::Features::Customization::Core::Domain {

class CarConfig {
  public:
    virtual ~CarConfig() = default;

    virtual Domain::CarId CarId() const = 0;
    virtual const CarViewTemplate& CarView() const = 0;
    // Can be won by the random purchase, and is shown in the garage while locked.
    virtual bool Purchasable() const = 0;
    virtual Leagues::Core::Domain::LeagueId MinimumLeagueRequired() const = 0;
    virtual const std::string& LocalizationKey() const = 0;
    // Resource names of the card picture and of the one shown behind a league lock.
    virtual const std::string& Preview() const = 0;
    virtual const std::string& HiddenPreview() const = 0;
    virtual const std::vector<ChanceByLeague>& OpponentChanceToOwn() const = 0;
};

}  // namespace Norvale::Features::Customization::Core::Domain

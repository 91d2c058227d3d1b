#pragma once
// Writes into the label of its object the translated name of the league `leagueOffset` steps from
// the selected one, or, with `displayOffset`, the word for the direction ("previous" for
// Previous, "next" otherwise), left empty past either end of the ladder.

#include "platform_if/ui/Text.h"
#include "progression/leagues/Core/Domain/LeagueOffset.h"
#include "progression/leagues/VantaDelivery/LeagueSelector.h"
#include "toolkit/translation/Translator.h"

#include <memory>

namespace Norvale::Features::Leagues::VantaDelivery {

class LeagueTextSelector final : public LeagueSelector {
  public:
    static constexpr const char* PreviousTid = "previous";
    static constexpr const char* NextTid = "next";

    // Set by the template.
    Core::Domain::LeagueOffset leagueOffset = Core::Domain::LeagueOffset::Current;
    bool displayOffset = false;

    void Select(const Core::Domain::League& league) override;
    // Finds the label and resolves the translator.
    void Setup() override;

  private:
    std::shared_ptr<UI::RichText> leagueLabel_;
    std::shared_ptr<Translation::Translator> translator_;
};

}  // namespace Norvale::Features::Leagues::VantaDelivery

/*
 * Turns the selected league and the offset into text: a league name from the table or a direction
 * word, both passed through the translator.
 */
#include "progression/leagues/VantaDelivery/LeagueTextSelector.h"

#include "app/di/DependencyManager.h"
#include "platform_if/scene/GameObject.h"

#include <string>

namespace Norvale::Features::Leagues::VantaDelivery {

using Core::Domain::LeagueId;
using Core::Domain::LeagueOffset;

void LeagueTextSelector::Setup() {
    leagueLabel_ = GetComponent<UI::RichText>();
    translator_ = Application::DependencyManager::Resolve<Translation::Translator>();
}

void LeagueTextSelector::Select(const Core::Domain::League& league) {
    // Cleared first, so every path that finds nothing leaves the label empty.
    leagueLabel_->SetText(std::string());
    const LeagueId id = leaguesConfigs->ApplyOffset(league.LeagueId(), leagueOffset);
    if (displayOffset) {
        // None means the step left the ladder, as Next does from Genius, so no direction is shown.
        if (id == LeagueId::None) return;
        leagueLabel_->SetText(
            translator_->Translate(leagueOffset == LeagueOffset::Previous ? PreviousTid : NextTid));
        return;
    }
    const auto config = leaguesConfigs->GetLeagueConfig(id);
    if (config.HasValue()) leagueLabel_->SetText(translator_->Translate(config.Value().NameKey()));
}

}  // namespace Norvale::Features::Leagues::VantaDelivery
